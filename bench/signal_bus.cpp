// The signal bus against direct calls through std::function, and the container's injection
// of one component against assigning the same fields by hand.
#include "core/signals/signal_bus.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/paired_ratio.h"
#include "bench/ratio_reporter.h"
#include "core/general_installer.h"
#include "core/injected_mono.h"
#include "kernel/class_builder.h"

namespace rf {
namespace {

struct Hit : ISignal {
  int value = 0;
  float x = 0, y = 0;
};

class Listener : public Behaviour {
  RF_CLASS(Listener, Behaviour)

 public:
  // Gives the handlers a visible effect, which DoNotOptimize then makes the compiler keep.
  long long sum = 0;
  // Takes the signal by value, so each call copies it, on the member-handler bus and in the direct
  // calls alike; OnTableHit takes a reference and makes no copy.
  void OnHit(Hit hit) { sum += hit.value; }
  void OnTableHit(const Hit& hit) { sum += hit.value; }
};

// Each N is a class of its own with its own ClassInfo, so the consumer's five fields have five
// distinct types.
template <int N>
class Service : public Behaviour {
  RF_CLASS(Service, Behaviour)
};

// Six In fields: five of its own and the inherited bus.
class Consumer : public InjectedMono {
  RF_CLASS(Consumer, InjectedMono)

 public:
  Ref<Service<1>> _a;
  Ref<Service<2>> _b;
  Ref<Service<3>> _c;
  Ref<Service<4>> _d;
  Ref<Service<5>> _e;
  // Opens the inherited field to the benchmarks, which assign it by hand and check it after
  // injection.
  Ref<SignalBus>& Bus() { return _signalBus; }
};

// FireScene takes the first handler of this table, so OnTableHit has to stay the first entry.
RF_DEFINE_CLASS(Listener, "BenchListener") { d.Sub("OnTableHit", &Listener::OnTableHit); }
template <int N>
const ClassInfo& Service<N>::StaticClass() {
  // One static per N, built on the first call, under the names BenchService1 to BenchService5.
  static const ClassInfo info = BuildClass<Service<N>>(("BenchService" + std::to_string(N)).c_str());
  return info;
}
template <int N>
void Service<N>::Describe(ClassBuilder<Service<N>>&) {}
// AssignSixFieldsByHand sets these same five and the bus; a field added here has to be added there
// too, or the ratio compares unequal work.
RF_DEFINE_CLASS(Consumer, "BenchConsumer") {
  d.In("_a", &Consumer::_a);
  d.In("_b", &Consumer::_b);
  d.In("_c", &Consumer::_c);
  d.In("_d", &Consumer::_d);
  d.In("_e", &Consumer::_e);
}

// Each listener has its own allocation, so its address holds when the vector grows or moves; the
// buses and the direct calls are given those addresses.
std::vector<std::unique_ptr<Listener>> MakeListeners(int n) {
  std::vector<std::unique_ptr<Listener>> out;
  for (int i = 0; i < n; ++i) out.push_back(std::make_unique<Listener>());
  return out;
}

// n listeners reached three ways: the bus with member handlers, the bus with handlers of
// the description table, and plain std::function calls (the baseline).
struct FireScene {
  explicit FireScene(int n) : listeners(MakeListeners(n)) {
    const HandlerInfo& handler = Listener::StaticClass().handlers.front();
    for (auto& l : listeners) {
      // The two kinds of handler go to separate buses; on a shared one, each fire would reach
      // every listener twice.
      bus.Sub(l.get(), &Listener::OnHit);
      tableBus.Sub(typeid(Hit), *l, handler);
      calls.emplace_back([target = l.get()](const Hit& h) { target->OnHit(h); });
    }
  }
  // Reads the first listener's sum, as do the other two routes, so the scene needs at least one
  // listener.
  void Fire(long times) {
    for (long i = 0; i < times; ++i) bus.Fire(hit);
    benchmark::DoNotOptimize(listeners.front()->sum);
  }
  void FireTable(long times) {
    for (long i = 0; i < times; ++i) tableBus.Fire(hit);
    benchmark::DoNotOptimize(listeners.front()->sum);
  }
  void Direct(long times) {
    for (long i = 0; i < times; ++i) {
      for (auto& call : calls) call(hit);
    }
    benchmark::DoNotOptimize(listeners.front()->sum);
  }

  // Declared before the buses and the calls, so destroyed after them: no subscription outlives its
  // listener.
  std::vector<std::unique_ptr<Listener>> listeners;
  SignalBus bus, tableBus;
  std::vector<std::function<void(const Hit&)>> calls;
  // With a value of 1 a sum counts deliveries: Fire(1000) adds 1000 to each listener.
  Hit hit{.value = 1};
};

void BusFire(benchmark::State& state) {
  FireScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Fire(1);
}

void BusFireTableHandlers(benchmark::State& state) {
  FireScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.FireTable(1);
}

void DirectCalls(benchmark::State& state) {
  FireScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Direct(1);
}

BENCHMARK(DirectCalls)->Arg(1)->Arg(3)->Arg(30);
BENCHMARK(BusFire)->Arg(1)->Arg(3)->Arg(30);
BENCHMARK(BusFireTableHandlers)->Arg(1)->Arg(3)->Arg(30);

// An injectable list of 20 like a scene's: the five services spread out, the bus last.
struct Injection {
  std::vector<std::unique_ptr<Component>> owned;
  std::vector<Ref<Object>> list;
  SignalBus bus;
  // Typed pointers to the five services, for the assignment by hand and for checking the injected
  // result.
  Service<1>* a = nullptr;
  Service<2>* b = nullptr;
  Service<3>* c = nullptr;
  Service<4>* d = nullptr;
  Service<5>* e = nullptr;

  Injection() {
    // Nineteen components, with the bus added below as the twentieth: services at 2, 5, 9, 13 and
    // 17, and fourteen listeners as filler that no field of the consumer asks for.
    for (int i = 0; i < 19; ++i) {
      Component* made;
      switch (i) {
        case 2: made = a = Add<Service<1>>(); break;
        case 5: made = b = Add<Service<2>>(); break;
        case 9: made = c = Add<Service<3>>(); break;
        case 13: made = d = Add<Service<4>>(); break;
        case 17: made = e = Add<Service<5>>(); break;
        default: made = Add<Listener>(); break;
      }
      list.emplace_back(made);
    }
    list.emplace_back(&bus);
  }
  template <class T>
  T* Add() {
    owned.push_back(std::make_unique<T>());
    // The cast down is valid because the last element is the T made on the line before.
    return static_cast<T*>(owned.back().get());
  }
};

// Injects the same consumer again and again, so after the first iteration the fields already hold
// their values.
void InjectSixFields(benchmark::State& state) {
  Injection scene;
  Consumer consumer;
  GeneralInstaller installer;
  for (auto _ : state) {
    installer.Inject(consumer, scene.list);
    benchmark::DoNotOptimize(consumer._e);
  }
  // Checks the service and the bus that stand furthest back in the list, after the loop so that it
  // is not timed; a mismatch marks the run as failed.
  if (consumer._e.Get() != scene.e || consumer.Bus().Get() != &scene.bus) state.SkipWithError("wrong injection");
}

void AssignSixFieldsByHand(benchmark::State& state) {
  Injection scene;
  Consumer consumer;
  for (auto _ : state) {
    consumer._a = scene.a;
    consumer._b = scene.b;
    consumer._c = scene.c;
    consumer._d = scene.d;
    consumer._e = scene.e;
    consumer.Bus() = &scene.bus;
    benchmark::DoNotOptimize(consumer._e);
  }
}

BENCHMARK(AssignSixFieldsByHand);
BENCHMARK(InjectSixFields);

}  // namespace
}  // namespace rf

int main(int argc, char** argv) {
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& reporter) {
    // The fire ratios from the bus and the direct calls timed in turns (see PairedRatio):
    // the table's separate runs above are far apart in time on a busy machine.
    for (int n : {1, 3, 30}) {
      rf::FireScene scene(n);
      const std::string count = std::to_string(n);
      // Fire and Direct take a repeat count because PairedRatio doubles it until the baseline
      // fills a block, then uses that count for both sides.
      std::printf("ratio bus_fire_%s_vs_direct %.3f\n", count.c_str(),
                  rf::PairedRatio([&](long t) { scene.Fire(t); }, [&](long t) { scene.Direct(t); }));
      std::printf("ratio bus_fire_table_%s_vs_direct %.3f\n", count.c_str(),
                  rf::PairedRatio([&](long t) { scene.FireTable(t); }, [&](long t) { scene.Direct(t); }));
    }
    reporter.PrintRatio("inject_six_fields_vs_by_hand", "InjectSixFields", "AssignSixFieldsByHand");
    // These two benchmarks set no unit, so the time is in the library's default, nanoseconds, as
    // the printed name says. It is negative, and nothing is printed, when the benchmark did not
    // run.
    if (double inject = reporter.Time("InjectSixFields"); inject >= 0)
      std::printf("inject_six_fields_ns %.1f\n", inject);
  });
}
