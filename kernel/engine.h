#pragma once
// The engine: owns the scene objects, runs one frame per call, loads scenes and
// templates, and holds the clocks, input, physics, tweens, routines and preferences.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/class_registry.h"
#include "input/input.h"
#include "kernel/physics/physics_world.h"
#include "kernel/routine.h"
#include "kernel/run_reports.h"
#include "kernel/scene_builder.h"
#include "kernel/scene_object.h"
#include "kernel/step_list.h"
#include "kernel/template.h"
#include "kernel/time.h"
#include "kernel/tween.h"

namespace rf {

class AccessSettings;
class Audio;
class Camera;
class Preferences;
class Texts;
class Behaviour;

struct EngineOptions {
  std::string assetsRoot;    // folder that holds assets/; paths in level files are relative to it
  std::string dataDir;       // the player's data folder (preferences, analytics, saves)
  std::string soundRoot;     // folder that holds sounds/, the generated sounds
  std::string soundRecipes;  // where sounds/NAME.wav is missing, NAME.json here makes it (none: silence)
  unsigned seed = 1;
  int screenWidth = 540;
  int screenHeight = 960;
};

// Device settings the game asks for; the host applies them.
struct ScreenSettings {
  int targetFrameRate = -1;
  bool keepAwake = false;
  int shadowQuality = 0;
};

// Adds the engine's own component classes (transform, bodies, colliders, joints, camera,
// drawing, interface layer); generated from the classes' definitions.
void RegisterKernelClasses(ClassRegistry& registry);

class Engine : private SceneBuilder {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame: input, first-frame steps, physics steps, per-frame steps, routines,
  // tweens, late per-frame steps, drawing, then destructions and a requested scene load.
  // Nothing reaches a component before its first-frame step.
  void Frame(float unscaledDelta);
  // How long the last call of Frame worked, drawing included and any wait of the host
  // for the next frame not.
  double FrameWorkSeconds() const { return _frameWorkSeconds; }

  // Objects. A new object is active and belongs to the current scene; its components'
  // creation steps run as they are added.
  SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
  // Destruction takes effect at the end of the frame; asking twice is harmless.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  void KeepAcrossLoads(SceneObject* object);
  // A copy of a template, created (creation steps run) before this returns.
  SceneObject* Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
  SceneObject* Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);
  Template LoadTemplate(const std::string& path);
  // Reads the file at fullPath; messages name it shownPath.
  Template LoadTemplate(const std::string& fullPath, const std::string& shownPath);

  // Root objects: the current scene's in order, then those kept across loads.
  std::vector<SceneObject*> Roots() const;
  // The current scene's root objects alone, in order.
  const std::vector<SceneObject*>& SceneRoots() const { return _sceneRoots; }
  // Active components that match, in root order, depth first.
  std::vector<Component*> FindActive(const std::function<bool(const Component&)>& match) const;
  // The same, added to the end of out.
  void AppendActive(const std::function<bool(const Component&)>& match, std::vector<Component*>& out) const;
  template <class T>
  std::vector<T*> FindActive() const {
    std::vector<T*> out;
    for (Component* c : FindActive(SceneObject::Is<T>)) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  template <class T>
  T* FindFirstActive() const {
    auto all = FindActive<T>();
    return all.empty() ? nullptr : all.front();
  }
  // The active components of a described class (its subclasses included), in the order
  // of FindActive. The engine keeps each answer until a component of that class is
  // created, activated, enabled, disabled, deactivated or destroyed, or an object moves
  // in the tree, so callers in the frame walk nothing. The list is valid until the next
  // change or call.
  const std::vector<Component*>& ActiveOf(const ClassInfo& cls) const;
  template <class T>
  T* FirstActiveOf() const {
    const auto& all = ActiveOf(T::StaticClass());
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }
  // The first active camera marked main, else the first active camera.
  Camera* MainCamera() const;

  // Scenes of the build list.
  void LoadBuildList(const std::string& path = "assets/build.json");
  int SceneCount() const { return static_cast<int>(_buildList.size()); }
  const std::vector<std::string>& BuildList() const { return _buildList; }
  // Replaces the current scene at the end of the frame.
  void LoadScene(int buildIndex);
  void LoadScenePath(const std::string& path);
  // The active scene's file again, under the same build index (-1 outside the list).
  void ReloadActiveScene() { _loadRequest = {_sceneIndex, _scenePath}; }
  // Loads at once; used by hosts before the first frame and by tests.
  void LoadSceneNow(int buildIndex);
  void LoadScenePathNow(const std::string& path, int buildIndex = -1);
  // A scene held in memory under a path (a level that came as a link): loads and reloads
  // by that path like a file, under the same checks. Replaces what the path held.
  void ProvideScene(const std::string& path, nlohmann::json root);
  // What a path was given with ProvideScene; none for a path of a file.
  const nlohmann::json* ProvidedScene(const std::string& path) const;
  int ActiveSceneIndex() const { return _sceneIndex; }
  const std::string& ActiveScenePath() const { return _scenePath; }
  // The messages of scene loads that failed (the scene before stays), oldest first.
  const std::vector<std::string>& LoadFailures() const { return _loadFailures; }
  // Called after each scene load, with the build index (-1 outside the list) and path.
  void OnSceneLoaded(std::function<void(int, const std::string&)> callback);

  // Routines, owned by a component; the first step runs at once.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutines(Component& owner);

  ClassRegistry& Registry() { return _registry; }
  Time& GetTime() { return _time; }
  const Time& GetTime() const { return _time; }
  Input& GetInput() { return _input; }
  PhysicsWorld& Physics() { return *_physics; }
  Tweens& GetTweens() { return _tweens; }
  Preferences& Prefs();
  // The player's texts in the language in use (English until a host picks another).
  Texts& GetTexts();
  // The player's accessibility choices (reduced motion, left hand, large text).
  AccessSettings& Access();
  Audio& GetAudio() { return *_audio; }
  std::mt19937& Random() { return _random; }
  ScreenSettings& Screen() { return _screen; }
  Vector2 ScreenSize() const {
    return {static_cast<float>(_options.screenWidth), static_cast<float>(_options.screenHeight)};
  }
  void SetScreenSize(int width, int height);
  const EngineOptions& Options() const { return _options; }
  std::string AssetPath(const std::string& relative) const;

  // Where scenes report their outcome and counts for run summaries (the app listens).
  RunReports& Reports() { return _reports; }
  // Scenes loaded so far (loads that failed not counted).
  int ScenesLoaded() const { return _scenesLoaded; }

  // Asks the renderer, if there is one, to save this frame's picture as a PNG.
  void RequestScreenshot(std::string path) { _screenshotRequest = std::move(path); }
  std::string TakeScreenshotRequest() { return std::exchange(_screenshotRequest, {}); }

  // While held, no physics step runs (bodies, contacts and physics-step callbacks wait and
  // no time builds up for them); props that move otherwise ask SimulationHeld. A level
  // holds itself until the player starts it; every scene load lets go.
  void HoldSimulation(bool held) { _simulationHeld = held; }
  bool SimulationHeld() const { return _simulationHeld; }

  // Drawing runs here in the frame; hosts with a renderer set it.
  void SetDrawHook(std::function<void()> draw) { _draw = std::move(draw); }

  // How the level loader builds a file's objects before any of them runs.
  SceneBuilder& Builder() { return *this; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class PhysicsWorld;

  struct RoutineEntry {
    Ref<Component> owner;
    std::shared_ptr<RoutineState> state;
    double until = 0;
    WaitKind wait = WaitKind::None;
    long long frame = 0;  // frame in which a frame wait began
  };

  struct ActiveIndex {
    const ClassInfo* cls;
    std::vector<Component*> list;
    bool valid = false;
  };
  // Drops the kept answers that could hold component.
  void Touched(const Component& component);
  void TreeChanged();

  SceneObject* NewInactive(const std::string& name, SceneObject* parent) override;
  void SetWantsActive(SceneObject& object, bool active) override;
  void ActivateBuilt(const Built& roots) override;
  void Discard(SceneObject* object) override { DestroyNow(object); }

  SceneObject* NewObject(const std::string& name);
  void Adopt(SceneObject* object, SceneObject* parent);
  void RemoveRoot(SceneObject* object);
  void AddRoot(SceneObject* object);
  void Activate(SceneObject& object);
  void MarkActive(SceneObject& object);
  void RunActivation(SceneObject& object);
  void Deactivate(SceneObject& object);
  void ComponentAdded(Component& component);
  void CreateComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);

  void RunPhysics();
  void RunFirstFrames();
  // Runs a component's first-frame step now if it is due; contacts call it first.
  void EnsureStarted(Component& component);
  // Runs the first-frame step and puts the component on the lists of its steps.
  void Start(Component& component);
  void RunRoutines();
  void Resume(RoutineEntry& entry);
  void EndOfFrame();
  void DestroyNow(SceneObject* object);
  // The object, then its descendants depth-first in child order.
  static void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out);
  void DestroyComponentNow(Component* component);
  void UnloadScene();
  // Destroys every root of the list but the spared ones, and the roots that their
  // destruction steps create.
  void DestroyRoots(const std::vector<SceneObject*>& roots, const std::vector<SceneObject*>& spare = {});
  void CompactComponents();

  EngineOptions _options;
  RunReports _reports;  // before the objects, so it outlasts their destruction steps
  ClassRegistry _registry;
  Time _time;
  Input _input;
  std::unique_ptr<PhysicsWorld> _physics;
  Tweens _tweens;
  std::unique_ptr<Preferences> _prefs;
  std::unique_ptr<Texts> _texts;
  std::unique_ptr<AccessSettings> _access;
  std::unique_ptr<Audio> _audio;
  std::mt19937 _random;
  ScreenSettings _screen;
  std::function<void()> _draw;
  TemplateCache _templates;

  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _sceneRoots;
  std::vector<SceneObject*> _keptRoots;
  unsigned long long _componentSequence = 0;
  double _frameWorkSeconds = 0;
  mutable std::vector<ActiveIndex> _activeIndex;
  std::vector<Component*> _pendingFirstFrame;  // created, first-frame step not yet run
  // Set by whatever can let a waiting component start (a creation, an enable, an
  // activation): until then the waiting list is not walked again.
  bool _pendingMayStart = false;
  std::vector<Component*> _firstFrameBatch;  // the ones being started now
  StepList _frameSteps{Component::kFrameStep};
  StepList _lateFrameSteps{Component::kLateFrameStep};
  StepList _physicsSteps{Component::kPhysicsStepStep};
  std::vector<Ref<SceneObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  std::vector<Ref<SceneObject>> _destroyingObjects;  // the ones EndOfFrame works through
  std::vector<Ref<Component>> _destroyingComponents;
  std::vector<RoutineEntry> _routines;
  // Lists reused by every destruction and activation walk, so that they allocate nothing.
  struct DestroyScratch {
    std::vector<SceneObject*> subtree;
    std::vector<std::unique_ptr<SceneObject>> dying;
  };
  DestroyScratch _destroyScratch;
  std::vector<Transform*> _childWalk;  // see ChildrenAtStart
  double _physicsAccumulator = 0;

  std::vector<std::string> _buildList;
  std::map<std::string, nlohmann::json> _providedScenes;
  std::vector<std::string> _loadFailures;
  int _sceneIndex = -1;
  std::string _scenePath;
  int _scenesLoaded = 0;
  std::string _screenshotRequest;
  int _sceneGeneration = 0;
  bool _simulationHeld = false;
  std::optional<std::pair<int, std::string>> _loadRequest;
  std::vector<std::function<void(int, const std::string&)>> _sceneLoaded;
};

}  // namespace rf
