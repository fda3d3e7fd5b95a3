// What lies outside the program on a phone: the Java side, reached by class and method name, and the analytics and
// attribution services. Each is one small interface. The desktop has none of them, so its forms send nothing; tests
// put recording forms in their place and play the phone.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

enum class DevicePlatform { kDesktop, kAndroid, kIphone };

// Stands for the engine's current activity in a Java call's arguments.
struct Activity {
  bool operator==(const Activity&) const = default;
};

using JavaValue = std::variant<std::monostate, Activity, bool, int, std::string>;

struct JavaCall {
  std::string java_class;
  std::string method;
  std::vector<JavaValue> args;
  // On the shared object that the class's static "GetInstance" hands out, rather than on the class itself.
  bool on_shared_object = false;
};

// As a log line or a test would write it: Class.method(activity, "text", 3).
std::string describe(const JavaCall& call);

// Raised by the Java side when a call fails.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaSide {
 public:
  virtual ~JavaSide() = default;
  virtual JavaValue call(const JavaCall& call) = 0;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void enable_exception_reports() = 0;
  virtual void start_session(const std::string& app_id, const std::string& channel_id) = 0;
  virtual void register_anonymous_account(const std::string& account_id, const std::string& name) = 0;
  virtual void track(const std::string& event) = 0;
  virtual void track(const std::string& event, const std::string& label, const std::map<std::string, int>& values) = 0;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  // Gets the service's instance for the key and connects it.
  virtual void connect(const std::string& api_key) = 0;
  virtual void send_event(const std::string& api_key, const std::string& event) = 0;
};

struct PlatformSide {
  DevicePlatform platform = DevicePlatform::kDesktop;
  bool network = true;  // the desktop cannot tell, and lets the request say
  std::shared_ptr<JavaSide> java;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<AttributionService> attribution;
};

// The desktop's, until a test replaces it.
PlatformSide& platform_side();
void use_platform_side(PlatformSide side);

inline bool on_device() { return platform_side().platform != DevicePlatform::kDesktop; }
inline bool on_android() { return platform_side().platform == DevicePlatform::kAndroid; }
inline bool on_iphone() { return platform_side().platform == DevicePlatform::kIphone; }

// A component that answers messages that the Java side sends to its node by name and method.
class JavaMessageReceiver {
 public:
  virtual ~JavaMessageReceiver() = default;
  // False when it has no such method.
  virtual bool on_java_message(const std::string& method, const std::string& arg) = 0;
};

// As the engine hands such a message over on a phone: to the first node of that name, and there to each component
// that has the method. False when nothing took it.
bool deliver_java_message(const std::string& object_name, const std::string& method, const std::string& arg = "");
