// A phone for the tests: it writes down every call that the program makes on the Java side and on the analytics and
// attribution services, and answers from a script.
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/platform_side.h"

// One recording serves all three services, so its lines keep the order of calls across them.
struct Recording {
  std::vector<std::string> lines;
  std::map<std::string, JavaValue> answers;  // by Java method
  std::set<std::string> failing;             // Java methods that throw
};

class RecordingJava final : public JavaSide {
 public:
  explicit RecordingJava(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}

  JavaValue call(const JavaCall& call) override {
    // Written down before anything can throw, so a failing call shows up in the lines too.
    recording_->lines.push_back(describe(call));
    // Failing wins over a scripted answer for the same method. A method in neither gets a default
    // JavaValue.
    if (recording_->failing.contains(call.method)) throw JavaError(call.method + " failed");
    const auto answer = recording_->answers.find(call.method);
    return answer == recording_->answers.end() ? JavaValue{} : answer->second;
  }

 private:
  std::shared_ptr<Recording> recording_;
};

class RecordingAnalytics final : public AnalyticsService {
 public:
  explicit RecordingAnalytics(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}

  void enable_exception_reports() override { note("analytics exception reports"); }
  void start_session(const std::string& app_id, const std::string& channel_id) override {
    note(fmt::format("analytics session {} {}", app_id, channel_id));
  }
  void register_anonymous_account(const std::string& account_id, const std::string& name) override {
    note(fmt::format("analytics account {} {}", account_id, name));
  }
  void track(const std::string& event) override { note("analytics event " + event); }
  void track(const std::string& event, const std::string& label, const std::map<std::string, int>& values) override {
    // One line for each value, in the order of the keys: {b: 2, a: 1} gives a line ending in "a=1"
    // and then one ending in "b=2". An empty map leaves no line at all.
    for (const auto& [key, value] : values) note(fmt::format("analytics {} {} {}={}", event, label, key, value));
  }

 private:
  // The three kinds of track and session calls all end here, which keeps the "analytics" prefix
  // the one mark that tells their lines from those of the other services.
  void note(std::string line) { recording_->lines.push_back(std::move(line)); }
  std::shared_ptr<Recording> recording_;
};

class RecordingAttribution final : public AttributionService {
 public:
  explicit RecordingAttribution(std::shared_ptr<Recording> recording) : recording_(std::move(recording)) {}

  void connect(const std::string& api_key) override { recording_->lines.push_back("attribution connect " + api_key); }
  void send_event(const std::string& api_key, const std::string& event) override {
    recording_->lines.push_back(fmt::format("attribution event {} {}", api_key, event));
  }

 private:
  std::shared_ptr<Recording> recording_;
};

// Plays a phone of this kind until the end of the test's process.
inline std::shared_ptr<Recording> play_phone(DevicePlatform platform = DevicePlatform::kAndroid) {
  // The three services hold this same recording, so a test can add answers or failures after this
  // returns, as long as it does so before the call that needs them. Calling this again starts an
  // empty one.
  auto recording = std::make_shared<Recording>();
  use_platform_side({.platform = platform,
                     .java = std::make_shared<RecordingJava>(recording),
                     .analytics = std::make_shared<RecordingAnalytics>(recording),
                     .attribution = std::make_shared<RecordingAttribution>(recording)});
  return recording;
}
