/*
 * Passes level reports to the providers built in OnInit, in the order they were added. Starts and
 * custom events loop over the providers directly, while every ending, a replay's included, goes
 * through SendTransition and shares one flag. Until OnInit runs the list is empty and a report
 * reaches nobody.
 */
#include "services/analytics_handler.h"

#include "kernel/class_builder.h"
#include "services/data_folder.h"
#include "services/event_params_provider.h"
#include "services/progression_provider.h"

namespace rf {

RF_DEFINE_CLASS(AnalyticsHandler, "AnalyticsHandler") {}

void AnalyticsHandler::OnInit() {
  _wasSentTransition = false;
  std::string folder = DataFolder(GetEngine());
  // Built aside and moved in whole, so a repeated OnInit replaces the providers instead of adding
  // a second pair that would double each report.
  std::vector<std::unique_ptr<IAnalytics>> providers;
  providers.push_back(std::make_unique<ProgressionProvider>(folder));
  providers.push_back(std::make_unique<EventParamsProvider>(folder));
  _providers = std::move(providers);
}

void AnalyticsHandler::LevelStart(int32_t index) {
  for (auto& provider : _providers) provider->LevelStart(index);
}

template <class Report>
void AnalyticsHandler::SendTransition(Report report) {
  // For example, LevelFail(7, 30) followed by Restart(7, 31) sends only the fail, and Restart
  // returns here.
  if (_wasSentTransition) return;
  for (auto& provider : _providers) report(*provider);
  // Set after the loop, so an exception from a provider leaves the guard open for a later ending.
  _wasSentTransition = true;
}

void AnalyticsHandler::LevelFinish(int32_t index, int32_t totalSeconds) {
  SendTransition([&](IAnalytics& p) { p.LevelFinish(index, totalSeconds); });
}

void AnalyticsHandler::LevelFail(int32_t index, int32_t totalSeconds) {
  SendTransition([&](IAnalytics& p) { p.FailLevel(index, totalSeconds); });
}

void AnalyticsHandler::Restart(int32_t index, int32_t totalSeconds) {
  SendTransition([&](IAnalytics& p) { p.Restart(index, totalSeconds); });
}

void AnalyticsHandler::ReplayStart(int32_t index) {
  for (auto& provider : _providers) provider->ReplayStart(index);
}

void AnalyticsHandler::ReplayFinish(int32_t index, int32_t totalSeconds) {
  SendTransition([&](IAnalytics& p) { p.ReplayFinish(index, totalSeconds); });
}

void AnalyticsHandler::ReplayFail(int32_t index, int32_t totalSeconds) {
  SendTransition([&](IAnalytics& p) { p.ReplayFail(index, totalSeconds); });
}

void AnalyticsHandler::CustomEvent(const std::string& id) {
  for (auto& provider : _providers) provider->CustomEvent(id);
}

}  // namespace rf
