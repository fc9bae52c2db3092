/*
 * Runs the game frame by frame and owns the scene objects, their components' lifecycle, scene
 * loading and routines. Creating or activating an object runs OnCreate and OnEnable at once, while
 * OnFirstFrame waits in a pending list until Frame reaches RunFirstFrames, which then puts the
 * component on the per-frame step lists. Destroy and LoadScene only record a request; EndOfFrame
 * carries it out after drawing, destructions first. Steps can call back into the engine, so loops
 * here work by index, on copies or on swapped lists, and state flags are set before the step they
 * guard.
 */
#include "kernel/engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include <fmt/format.h>

#include "base/internal_check.h"
#include "base/log.h"
#include "kernel/access_settings.h"
#include "kernel/audio/audio.h"
#include "kernel/camera.h"
#include "kernel/children_at_start.h"
#include "kernel/level_loader.h"
#include "kernel/preferences.h"
#include "kernel/routine_frame_allocator.h"
#include "kernel/text/texts.h"

namespace rf {
namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;
}

// The seed is read from _options because options has already been moved from, so _options must
// stay declared before _random.
Engine::Engine(EngineOptions options) : _options(std::move(options)), _random(_options.seed) {
  // Paths left empty fall back to the ones set at build time. This has to come before Audio and
  // PhysicsWorld are made, as both are handed this engine while it is still being constructed.
  if (_options.assetsRoot.empty()) _options.assetsRoot = ROPEFALL_SOURCE_DIR;
  if (_options.soundRoot.empty()) _options.soundRoot = ROPEFALL_SOUND_ROOT;
#ifdef ROPEFALL_SOUND_RECIPES
  if (_options.soundRecipes.empty()) _options.soundRecipes = ROPEFALL_SOUND_RECIPES;
#endif
  _audio = std::make_unique<Audio>(*this);
  _physics = std::make_unique<PhysicsWorld>(*this);
  RegisterKernelClasses(_registry);
}

// Scene objects go before kept ones, and both go while the engine's members still exist, because
// OnDisable and OnDestroyed may use them. StopRoutines only marks routines, so the coroutine
// frames still held are freed last.
Engine::~Engine() {
  UnloadScene();
  DestroyRoots(_keptRoots);
  for (auto& entry : _routines) {
    if (entry.state->handle) entry.state->handle.destroy();
  }
}

// Made on first use, so the options' data folder is not looked at until something asks for
// preferences. Access() comes through here too and so creates them when needed.
Preferences& Engine::Prefs() {
  if (!_prefs) {
    std::string folder = _options.dataDir.empty() ? Preferences::DefaultDataDir() : _options.dataDir;
    _prefs = std::make_unique<Preferences>(folder + "/preferences.json");
  }
  return *_prefs;
}

Texts& Engine::GetTexts() {
  if (!_texts) _texts = std::make_unique<Texts>(AssetPath("assets/text"), "assets/text");
  return *_texts;
}

AccessSettings& Engine::Access() {
  if (!_access) _access = std::make_unique<AccessSettings>(Prefs());
  return *_access;
}

// An absolute path is returned unchanged and a relative one is joined to the assets root: with the
// root "/game", "assets/text" becomes "/game/assets/text".
std::string Engine::AssetPath(const std::string& relative) const {
  std::filesystem::path p(relative);
  if (p.is_absolute()) return relative;
  return (std::filesystem::path(_options.assetsRoot) / p).string();
}

// Sizes are held to at least 1, so a width of 0 is stored as 1 and dividing by either side stays
// defined.
void Engine::SetScreenSize(int width, int height) {
  _options.screenWidth = std::max(1, width);
  _options.screenHeight = std::max(1, height);
}

// ---- objects ---------------------------------------------------------------------

SceneObject* Engine::NewObject(const std::string& name) {
  auto owned = std::make_unique<SceneObject>(*this, name);
  SceneObject* object = owned.get();
  object->_scene = _sceneGeneration;
  _objects.push_back(std::move(owned));
  object->_transform->_sequence = ++_componentSequence;
  return object;
}

void Engine::Adopt(SceneObject* object, SceneObject* parent) { object->Link(parent); }

SceneObject* Engine::NewInactive(const std::string& name, SceneObject* parent) {
  SceneObject* object = NewObject(name);
  object->_activeSelf = false;
  Adopt(object, parent);
  return object;
}

void Engine::SetWantsActive(SceneObject& object, bool active) { object._activeSelf = active; }

// Works in two passes, so that a creation step under the first root already finds the objects
// under the last one active. The second pass checks each root again, because a step run for an
// earlier root may have destroyed or deactivated it.
void Engine::ActivateBuilt(const Built& roots) {
  for (const auto& [object, wants] : roots) {
    if (!object->IsAlive() || !wants) continue;
    object->_activeSelf = true;
    MarkActive(*object);
  }
  for (const auto& [object, wants] : roots) {
    if (object->IsAlive() && object->ActiveInHierarchy()) RunActivation(*object);
  }
}

// Under an inactive parent the object is only linked. Its own active flag is left as it was made,
// and RunActivation or MarkActive picks it up when the parent becomes active.
SceneObject* Engine::CreateObject(const std::string& name, SceneObject* parent) {
  SceneObject* object = NewObject(name);
  Adopt(object, parent);
  if (!parent || parent->ActiveInHierarchy()) Activate(*object);
  return object;
}

void Engine::AddRoot(SceneObject* object) { (object->_keepAcrossLoads ? _keptRoots : _sceneRoots).push_back(object); }

void Engine::RemoveRoot(SceneObject* object) {
  std::erase(_sceneRoots, object);
  std::erase(_keptRoots, object);
}

// Survival is decided per root, so a call on a child keeps its whole tree. The roots change lists,
// which changes the order AppendActive visits them in, hence the reset of the cached lists.
void Engine::KeepAcrossLoads(SceneObject* object) {
  while (object->Parent()) object = object->Parent();
  if (object->_keepAcrossLoads) return;
  TreeChanged();
  RemoveRoot(object);
  std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
    o._keepAcrossLoads = true;
    for (Transform* child : o.GetTransform().Children()) mark(child->GetObject());
  };
  mark(*object);
  _keptRoots.push_back(object);
}

std::vector<SceneObject*> Engine::Roots() const {
  std::vector<SceneObject*> roots = _sceneRoots;
  roots.insert(roots.end(), _keptRoots.begin(), _keptRoots.end());
  return roots;
}

std::vector<Component*> Engine::FindActive(const std::function<bool(const Component&)>& match) const {
  std::vector<Component*> out;
  AppendActive(match, out);
  return out;
}

void Engine::AppendActive(const std::function<bool(const Component&)>& match, std::vector<Component*>& out) const {
  for (const std::vector<SceneObject*>* roots : {&_sceneRoots, &_keptRoots}) {
    for (SceneObject* root : *roots) {
      // A root whose destruction has only been requested is still searched; it drops out once the
      // destruction has taken effect.
      if (root->IsDestroyRequested() && !root->IsAlive()) continue;
      root->AppendAllInChildren(match, false, out);
    }
  }
}

// Answers from a cached list per class, filled on the first question and again after Touched or
// TreeChanged has marked it stale. The caller gets a reference to the cache itself, so a later
// call for the same class may refill the list being held; copy it before running steps that can
// change the scene.
const std::vector<Component*>& Engine::ActiveOf(const ClassInfo& cls) const {
  auto it = std::find_if(_activeIndex.begin(), _activeIndex.end(), [&](const ActiveIndex& i) { return i.cls == &cls; });
  if (it == _activeIndex.end()) {
    _activeIndex.push_back({&cls, {}, false});
    it = _activeIndex.end() - 1;
  }
  if (!it->valid) {
    it->list.clear();  // filled again in its own room: answering again allocates nothing
    AppendActive([&cls](const Component& c) { return c.Class().DerivesFrom(cls); }, it->list);
    it->valid = true;
  }
  return it->list;
}

// Marks stale only the lists the component could appear in: a changed Camera affects a list kept
// for Camera or for one of its bases, and leaves a list for an unrelated class valid. Any change
// to whether a component counts as active must come through here or TreeChanged, or ActiveOf keeps
// giving the old answer.
void Engine::Touched(const Component& component) {
  if (_activeIndex.empty()) return;
  const ClassInfo& cls = component.Class();
  for (ActiveIndex& index : _activeIndex) {
    if (index.valid && cls.DerivesFrom(*index.cls)) index.valid = false;
  }
}

void Engine::TreeChanged() {
  for (ActiveIndex& index : _activeIndex) index.valid = false;
}

// Prefers the first camera that says it is the main one and otherwise takes the first active
// camera. The result is null when there is none, so callers must check it.
Camera* Engine::MainCamera() const {
  Camera* first = nullptr;
  for (Component* c : ActiveOf(Camera::StaticClass())) {
    auto* camera = static_cast<Camera*>(c);
    if (camera->IsMain()) return camera;
    if (!first) first = camera;
  }
  return first;
}

// ---- lifecycle -------------------------------------------------------------------

void Engine::ComponentAdded(Component& component) {
  component._sequence = ++_componentSequence;
  Touched(component);
  if (component._object->ActiveInHierarchy()) {
    CreateComponent(component);
    // Both conditions are read again after OnCreate, which may have disabled the component or
    // deactivated its object.
    if (component._enabled && component._object->ActiveInHierarchy()) EnableComponent(component);
  }
}

// The flag goes up before OnCreate runs, so a nested activation cannot create the component twice,
// and a SetEnabled call inside OnCreate already takes effect. OnFirstFrame is only queued here.
void Engine::CreateComponent(Component& component) {
  if (component._created) return;
  component._created = true;
  Touched(component);
  _pendingFirstFrame.push_back(&component);
  _pendingMayStart = true;
  Guard(component, "OnCreate", [&] { component.OnCreate(); });
}

void Engine::EnableComponent(Component& component) {
  // Raised ahead of the early return, so that waiting components are looked at again even when
  // OnEnable itself has nothing to do.
  _pendingMayStart = true;
  if (component._enableCalled || !component._created) return;
  component._enableCalled = true;
  Touched(component);
  Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

// Runs OnDisable only after a matching OnEnable, so the two alternate however often this is
// called. A component that was disabled from the start gets neither.
void Engine::DisableComponent(Component& component) {
  if (!component._enableCalled) return;
  component._enableCalled = false;
  Touched(component);
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

// Does nothing for an object that is already active. It does not look at the parent, so the caller
// must know that the parent is active or that the object is a root.
void Engine::Activate(SceneObject& object) {
  if (object._activeInHierarchy || !object.IsAlive()) return;
  MarkActive(object);
  RunActivation(object);
}

// The whole subtree is active before any of its steps run, so a creation step sees
// (and can search) every object that becomes active with it.
void Engine::MarkActive(SceneObject& object) {
  object._activeInHierarchy = true;
  _pendingMayStart = true;
  for (const auto& c : object._components) Touched(*c);
  for (Transform* child : object.GetTransform().Children()) {
    SceneObject& o = child->GetObject();
    // A child switched off by its own flag stops the walk, which leaves everything below it
    // inactive as well.
    if (o._activeSelf && !o._activeInHierarchy && o.IsAlive()) MarkActive(o);
  }
}

void Engine::RunActivation(SceneObject& object) {
  // By index: a creation step may add components to this very object.
  for (size_t i = 0; i < object._components.size(); ++i) {
    if (!object._activeInHierarchy) return;  // a step deactivated the object again
    Component* c = object._components[i].get();
    if (!c->IsAlive()) continue;
    CreateComponent(*c);
    // OnCreate may have disabled the component or deactivated the object, so both are checked once
    // more before OnEnable.
    if (c->_enabled && object._activeInHierarchy) EnableComponent(*c);
  }
  const ChildrenAtStart children(_childWalk, object.GetTransform());
  for (size_t i = 0; i < children.Count(); ++i) {
    if (!object._activeInHierarchy) return;
    Transform* child = children[i];
    SceneObject& o = child->GetObject();
    // An earlier sibling's steps may have destroyed this child or moved it under another parent. A
    // moved child is no longer this walk's business.
    if (!o.IsAlive() || child->Parent() != object._transform) continue;
    // Children already marked by MarkActive only need their steps run. A child switched on since
    // then has not been marked, so it goes through Activate, which marks its subtree first.
    // Components done before are skipped by their own flags.
    if (o._activeInHierarchy) {
      RunActivation(o);
    } else if (o._activeSelf) {
      Activate(o);
    }
  }
}

void Engine::Deactivate(SceneObject& object) {
  if (!object._activeInHierarchy) return;
  // Cleared before any OnDisable runs, so those steps see the object as inactive and a nested
  // Deactivate returns at once. RunActivation also watches this flag to stop midway.
  object._activeInHierarchy = false;
  for (const auto& c : object._components) Touched(*c);
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component* c = object._components[i].get();
    StopRoutines(*c);
    DisableComponent(*c);
  }
  const ChildrenAtStart children(_childWalk, object.GetTransform());
  for (size_t i = 0; i < children.Count(); ++i) Deactivate(children[i]->GetObject());
}

// Only queues the object, which stays alive and usable until EndOfFrame. The flag makes a second
// request in the same frame do nothing.
void Engine::Destroy(SceneObject* object) {
  if (!object || !object->IsAlive() || object->_destroyRequested) return;
  object->_destroyRequested = true;
  _destroyObjects.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->_destroyRequested) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object instead.");
    return;
  }
  component->_destroyRequested = true;
  _destroyComponents.emplace_back(component);
}

void Engine::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) CollectSubtree(child->GetObject(), out);
}

// Takes effect at once, in a fixed order: deactivate, run OnDestroyed, unlink, mark the subtree
// destroyed, drop it from the engine's lists, then free it. While OnDestroyed runs, the whole
// subtree is still alive and linked, so a step can reach its parent and children.
void Engine::DestroyNow(SceneObject* object) {
  if (!object || !object->IsAlive()) return;
  if (object->_activeInHierarchy) Deactivate(*object);

  // The lists are the engine's, reused so that a destruction allocates nothing; a
  // destruction inside this one (from a destruction step) finds them taken and makes its own.
  std::vector<SceneObject*> subtree = std::exchange(_destroyScratch.subtree, {});
  std::vector<std::unique_ptr<SceneObject>> dying = std::exchange(_destroyScratch.dying, {});
  subtree.clear();
  CollectSubtree(*object, subtree);
  for (size_t i = 0; i < subtree.size(); ++i) {
    SceneObject* o = subtree[i];
    for (size_t k = 0; k < o->_components.size(); ++k) {
      Component* raw = o->_components[k].get();
      // A component that never had OnCreate gets no OnDestroyed. The alive check skips one that a
      // nested destruction has already finished.
      if (raw->_created && raw->IsAlive()) Guard(*raw, "OnDestroyed", [raw] { raw->OnDestroyed(); });
    }
  }
  // The destruction steps may have reparented something; collect again.
  subtree.clear();
  CollectSubtree(*object, subtree);

  object->Unlink();
  for (SceneObject* o : subtree) {
    for (auto& c : o->_components) {
      Touched(*c);
      c->MarkDestroyed();
    }
    o->MarkDestroyed();
  }
  // The step and pending lists hold plain pointers and find dead entries by asking the component
  // itself, so this has to happen after the marking and before the memory is freed.
  CompactComponents();
  // Only this subtree is marked destroyed among the objects kept: every earlier
  // destruction took its own out. Deepest first, so children leave before their parents' bodies.
  dying.clear();
  for (auto& owned : _objects) {
    if (!owned->IsAlive()) dying.push_back(std::move(owned));
  }
  // Moving the owners out left null entries behind; they must be gone before the next destruction
  // calls IsAlive on every entry.
  std::erase(_objects, nullptr);
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) it->reset();
  dying.clear();
  subtree.clear();
  _destroyScratch.subtree = std::move(subtree);
  _destroyScratch.dying = std::move(dying);
}

// Follows the order of DestroyNow for a single component. CompactComponents must run before the
// component is freed, as the lists it cleans hold plain pointers.
void Engine::DestroyComponentNow(Component* component) {
  if (!component || !component->IsAlive()) return;
  StopRoutines(*component);
  DisableComponent(*component);
  if (component->_created) Guard(*component, "OnDestroyed", [component] { component->OnDestroyed(); });
  Touched(*component);
  component->MarkDestroyed();
  CompactComponents();
  auto& list = component->_object->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (it != list.end()) {
    // Taken out of the object's list first, so the list holds no half-destroyed entry while the
    // destructor runs.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned.reset();
  }
}

void Engine::CompactComponents() {
  _frameSteps.RemoveDead();
  _lateFrameSteps.RemoveDead();
  _physicsSteps.RemoveDead();
  std::erase_if(_pendingFirstFrame, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(_firstFrameBatch, [](Component* c) { return !c->IsAlive(); });
}

// ---- templates and scenes ----------------------------------------------------------

Template Engine::LoadTemplate(const std::string& path) { return _templates.Get(AssetPath(path), path); }

Template Engine::LoadTemplate(const std::string& fullPath, const std::string& shownPath) {
  return _templates.Get(fullPath, shownPath);
}

SceneObject* Engine::Instantiate(const Template& tmpl, SceneObject* parent) {
  return LevelLoader(*this).Instantiate(tmpl, parent, nullptr, nullptr);
}

SceneObject* Engine::Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, SceneObject* parent) {
  return LevelLoader(*this).Instantiate(tmpl, parent, &position, &rotation);
}

// Entries are gathered in a local list and stored only once all of them have passed, so a bad file
// throws LevelError and leaves the earlier build list in place. The error names the entry, such as
// scenes[2] for the third.
void Engine::LoadBuildList(const std::string& path) {
  std::ifstream in(AssetPath(path));
  if (!in) throw LevelError(path, "", "cannot open the build list");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw LevelError(path, "", std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw LevelError(path, "", "expected {\"scenes\": [paths]}");
  std::vector<std::string> list;
  for (size_t i = 0; i < j["scenes"].size(); ++i) {
    const auto& s = j["scenes"][i];
    if (!s.is_string()) throw LevelError(path, fmt::format("scenes[{}]", i), "expected a path");
    list.push_back(s.get<std::string>());
  }
  _buildList = std::move(list);
}

// Only notes the request, which EndOfFrame carries out. A later request in the same frame replaces
// this one, while an index outside the list is logged and leaves an earlier request standing.
void Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log::Error(fmt::format("There is no scene at build index {} (the build has {}).", buildIndex, SceneCount()));
    return;
  }
  _loadRequest = {buildIndex, _buildList[static_cast<size_t>(buildIndex)]};
}

// Also accepts a path that is not in the build list; the scene then has index -1. If the path is
// listed twice, the last position is used.
void Engine::LoadScenePath(const std::string& path) {
  int index = -1;
  for (size_t i = 0; i < _buildList.size(); ++i) {
    if (_buildList[i] == path) index = static_cast<int>(i);
  }
  _loadRequest = {index, path};
}

void Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log::Error(fmt::format("There is no scene at build index {} (the build has {}).", buildIndex, SceneCount()));
    return;
  }
  LoadScenePathNow(_buildList[static_cast<size_t>(buildIndex)], buildIndex);
}

void Engine::LoadScenePathNow(const std::string& path, int buildIndex) {
  // The new scene is built before the old one goes, so a file that cannot be loaded
  // leaves the current scene playing.
  std::vector<SceneObject*> old = _sceneRoots;
  // Raised before building, because NewObject stamps each object with the current number.
  ++_sceneGeneration;
  LevelLoader loader(*this);
  LevelLoader::BuiltScene built;
  try {
    // A scene handed over through ProvideScene takes precedence over a file with the same path.
    auto provided = _providedScenes.find(path);
    built = provided != _providedScenes.end() ? loader.BuildScene(path, provided->second)
                                              : loader.BuildScene(path, LevelLoader::ParseFile(AssetPath(path), path));
  } catch (const LevelError& e) {
    Log::Error(e.what());
    _loadFailures.push_back(e.what());
    return;
  }
  // The old and new roots share one list at this point. Comparing with the copy taken before the
  // build tells them apart, so that DestroyRoots can spare the new ones.
  std::unordered_set<SceneObject*> leaving(old.begin(), old.end());
  std::vector<SceneObject*> fresh;
  for (SceneObject* root : _sceneRoots) {
    if (!leaving.count(root)) fresh.push_back(root);
  }
  DestroyRoots(_sceneRoots, fresh);
  _sceneIndex = buildIndex;
  _scenePath = path;
  ++_scenesLoaded;
  _reports.SceneBegins(buildIndex, path);
  // Activation waits until the old scene is gone and the index and path are updated, so creation
  // steps find only the new scene and the kept objects, and read the right scene data.
  loader.Activate(built);
  // Runs over a copy, since a callback may register another one and make the original vector move
  // its storage. One added this way is first called at the next load.
  for (auto& callback : std::vector(_sceneLoaded)) callback(_sceneIndex, _scenePath);
}

void Engine::ProvideScene(const std::string& path, nlohmann::json root) { _providedScenes[path] = std::move(root); }

const nlohmann::json* Engine::ProvidedScene(const std::string& path) const {
  auto provided = _providedScenes.find(path);
  return provided == _providedScenes.end() ? nullptr : &provided->second;
}

void Engine::OnSceneLoaded(std::function<void(int, const std::string&)> callback) {
  _sceneLoaded.push_back(std::move(callback));
}

void Engine::UnloadScene() {
  DestroyRoots(_sceneRoots);
  _simulationHeld = false;
}

// The roots must be the engine's live list and not a copy: each round reads it again to find what
// the last round's steps added. An empty result ends the loop. After 64 rounds of destruction,
// whatever remains is logged and left.
void Engine::DestroyRoots(const std::vector<SceneObject*>& roots, const std::vector<SceneObject*>& spare) {
  // A destruction step may create objects; they belong to what is being unloaded and go
  // with it (unless marked to survive), so repeat until nothing new is left.
  constexpr int kMaxRounds = 64;
  std::unordered_set<SceneObject*> spared(spare.begin(), spare.end());
  for (int round = 0;; ++round) {
    std::vector<SceneObject*> doomed;
    for (SceneObject* root : roots) {
      if (!spared.count(root)) doomed.push_back(root);
    }
    if (doomed.empty()) return;
    if (round == kMaxRounds) {
      Log::Error(fmt::format("Destruction steps kept creating objects; {} were left after {} rounds.", doomed.size(),
                             kMaxRounds));
      return;
    }
    // Goes through the separate doomed list, because DestroyNow unlinks roots and so changes the
    // list they came from.
    for (SceneObject* root : doomed) DestroyNow(root);
  }
}

// ---- routines ----------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (!owner.IsAlive() || !owner.GetObject().ActiveInHierarchy()) {
    handle.destroy();
    Log::Error(fmt::format("A routine cannot start on \"{}\": its object is not active.",
                           owner.IsAlive() ? owner.GetObject().Name() : "?"));
    return {};
  }
  RoutineEntry entry;
  entry.owner = Ref<Component>(&owner);
  entry.state = std::allocate_shared<RoutineState>(RoutineFrameAllocator<RoutineState>());
  entry.state->handle = handle;
  RoutineHandle result(entry.state);
  Resume(entry);
  if (!entry.state->finished) _routines.push_back(std::move(entry));
  return result;
}

// Only marks the routines; RunRoutines frees them later. A routine may stop its own owner while it
// is running, and a coroutine must not be destroyed unless it is suspended.
void Engine::StopRoutines(Component& owner) {
  for (auto& entry : _routines) {
    if (entry.owner.Raw() == &owner) entry.state->stopped = true;
  }
}

void Engine::Resume(RoutineEntry& entry) {
  auto& state = *entry.state;
  state.handle.resume();
  auto& promise = state.handle.promise();
  if (promise.failure) {
    // The failure is taken out of the promise and thrown again inside Guard, so it is reported
    // under the owner's name like a failing step. The promise itself is freed below.
    auto rethrow = [failure = std::exchange(promise.failure, nullptr)] { std::rethrow_exception(failure); };
    if (Component* owner = entry.owner.Get()) {
      Guard(*owner, "A routine", rethrow);
    } else {
      Guard("a destroyed component", "A routine", rethrow);
    }
    state.finished = true;
  } else if (state.handle.done()) {
    state.finished = true;
  } else {
    entry.wait = promise.wait;
    entry.frame = _time.FrameCount();
    // Waits are stored as a point in time: half a second asked for at 2.0 gives 2.5. Scaled and
    // real waits read different clocks, and RunRoutines must compare with the same one.
    if (promise.wait == WaitKind::Scaled) entry.until = _time.TimeSinceStart() + promise.seconds;
    if (promise.wait == WaitKind::Real) entry.until = _time.RealTimeSinceStart() + promise.seconds;
  }
  if (state.finished) {
    // The handle is cleared after the frame is freed, since the destructor and the clean-up in
    // RunRoutines destroy whatever handle is still set.
    state.handle.destroy();
    state.handle = {};
  }
}

void Engine::RunRoutines() {
  constexpr double kSlack = 1e-9;
  // The count is fixed up front, so routines started during this pass are first looked at in the
  // next one.
  size_t count = _routines.size();
  for (size_t i = 0; i < count; ++i) {
    // Worked on as a copy, because resuming may start another routine and make _routines move its
    // storage. The state is shared with the stored entry, so stop marks still arrive; the new wait
    // is written back afterwards.
    RoutineEntry entry = _routines[i];
    auto& state = *entry.state;
    if (state.finished || state.stopped) continue;
    Component* owner = entry.owner.Get();
    if (!owner || !owner->GetObject().ActiveInHierarchy()) {
      state.stopped = true;
      continue;
    }
    bool ready = false;
    switch (entry.wait) {
      case WaitKind::None:
      // A routine that waits at frame count 10 is ready once the count reaches 11, so one started
      // by OnFrame does not go on later in the same frame.
      case WaitKind::Frame: ready = _time.FrameCount() > entry.frame; break;
      case WaitKind::Scaled: ready = _time.TimeSinceStart() + kSlack >= entry.until; break;
      case WaitKind::Real: ready = _time.RealTimeSinceStart() + kSlack >= entry.until; break;
    }
    if (!ready) continue;
    Resume(entry);
    _routines[i] = entry;
  }
  // No routine is running from this loop any more, so the stopped ones can be freed here,
  // including those stopped by another routine during the pass.
  for (auto& entry : _routines) {
    if (entry.state->stopped && !entry.state->finished && entry.state->handle) {
      entry.state->handle.destroy();
      entry.state->handle = {};
      entry.state->finished = true;
    }
  }
  std::erase_if(_routines, [](const RoutineEntry& e) { return e.state->finished; });
}

// ---- the frame ---------------------------------------------------------------------

void Engine::Frame(float unscaledDelta) {
  const auto start = std::chrono::steady_clock::now();
  struct Measure {
    const std::chrono::steady_clock::time_point& start;
    double& seconds;
    // Stores the time in the destructor, so it covers the whole frame however the function is
    // left.
    ~Measure() { seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
  } measure{start, _frameWorkSeconds};
  RF_ASSERT(!_time._inPhysicsStep);  // each step of the last frame ended
  _time.Advance(unscaledDelta);
  _input.BeginFrame();
  RunFirstFrames();
  RunPhysics();
  RunFirstFrames();  // components created by contact callbacks
  _frameSteps.Run([](Component& c) { Guard(c, "OnFrame", [&c] { c.OnFrame(); }); });
  RunRoutines();
  _tweens.Step(_time.Delta());
  _lateFrameSteps.Run([](Component& c) { Guard(c, "OnLateFrame", [&c] { c.OnLateFrame(); }); });
  if (_draw) _draw();
  EndOfFrame();
  _audio->Update(unscaledDelta);
}

void Engine::RunPhysics() {
  if (_simulationHeld) return;
  _physicsAccumulator += _time.Delta();
  int steps = 0;
  // Runs as many fixed steps as the gathered time holds and carries the rest over. With 0.25 of a
  // step left and 1.5 steps of new time, one step runs and 0.75 remains, which is also the
  // fraction given to ShowInterpolated. The small tolerance keeps rounding from delaying a step
  // that is due.
  while (_physicsAccumulator + 1e-6 >= Time::kPhysicsStep && steps < kMaxPhysicsStepsPerFrame) {
    _physicsAccumulator -= Time::kPhysicsStep;
    ++steps;
    // Components created by the last step's callbacks, or by this step's physics steps,
    // start before anything of the step reaches them.
    RunFirstFrames();
    // The last frame ended by showing interpolated poses, so the simulated ones have to be back
    // before OnPhysicsStep reads or moves anything.
    _physics->RestoreSimulatedPoses();
    _time._inPhysicsStep = true;
    _physicsSteps.Run([](Component& c) { Guard(c, "OnPhysicsStep", [&c] { c.OnPhysicsStep(); }); });
    // Lowered while first frames run, so OnFirstFrame sees the time as outside a physics step,
    // then raised again for the world step.
    _time._inPhysicsStep = false;
    RunFirstFrames();
    _time._inPhysicsStep = true;
    _physics->Step(Time::kPhysicsStep);
    _time._inPhysicsStep = false;
  }
  // With 20 steps of time gathered, 8 run and the other 12 are dropped.
  if (steps == kMaxPhysicsStepsPerFrame) _physicsAccumulator = 0;  // never spiral after a stall
  _physics->ShowInterpolated(static_cast<float>(_physicsAccumulator / Time::kPhysicsStep));
}

// Lets a component be started ahead of its turn. It may still be in the pending list afterwards,
// where RunFirstFrames sees the flag and drops it.
void Engine::EnsureStarted(Component& c) {
  if (c._firstFrameDone || !c._created || !c.IsAlive() || !c.IsActiveAndEnabled()) return;
  Start(c);
}

void Engine::Start(Component& c) {
  RF_ASSERT(!c._firstFrameDone);
  // Set before the step, so an EnsureStarted call made from within OnFirstFrame cannot start the
  // component again.
  c._firstFrameDone = true;
  Guard(c, "OnFirstFrame", [&c] { c.OnFirstFrame(); });
  if (!c.IsAlive()) return;
  _frameSteps.Add(&c);
  _lateFrameSteps.Add(&c);
  _physicsSteps.Add(&c);
}

void Engine::RunFirstFrames() {
  // Components that wait (disabled, or under an inactive object) are looked at again only
  // after something could have changed that; a frame runs this up to 2 + 2 per step.
  if (_pendingFirstFrame.empty() || !_pendingMayStart) return;
  // Lowered before the batch runs, so that a component created or enabled by one of its steps
  // raises it again for the next call.
  _pendingMayStart = false;
  RF_ASSERT(_firstFrameBatch.empty());  // a batch never starts inside another
  // Two lists that trade places keep their storage: no allocation in a steady frame.
  std::swap(_pendingFirstFrame, _firstFrameBatch);
  for (Component* c : _firstFrameBatch) {
    if (!c->IsAlive() || c->_firstFrameDone) continue;
    if (!c->IsActiveAndEnabled()) {
      _pendingFirstFrame.push_back(c);  // waits until it is active
      continue;
    }
    Start(*c);
  }
  _firstFrameBatch.clear();
}

void Engine::EndOfFrame() {
  // Destruction steps may ask for more destructions; those take effect now too.
  // The lists trade places with the ones being worked through, so both keep their room.
  while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
    _destroyingObjects.swap(_destroyObjects);
    _destroyingComponents.swap(_destroyComponents);
    // Components go before objects. A queued entry that was already destroyed, such as a child
    // whose parent came earlier in the list, gives null from Get and is skipped.
    for (auto& c : _destroyingComponents) {
      if (Component* raw = c.Get()) DestroyComponentNow(raw);
    }
    for (auto& o : _destroyingObjects) {
      if (SceneObject* raw = o.Get()) DestroyNow(raw);
    }
    _destroyingComponents.clear();
    _destroyingObjects.clear();
  }
  if (_loadRequest) {
    // Copied out and cleared before loading, so that a request made by the new scene's own
    // creation steps is kept for the end of the next frame.
    auto [index, path] = *_loadRequest;
    _loadRequest.reset();
    LoadScenePathNow(path, index);
  }
}

}  // namespace rf
