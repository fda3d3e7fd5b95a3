// The publisher's services each exist once. A plain service is a Singleton, made on first use; one that needs the
// frame's callbacks is a SingletonMono: a component found in the scene, or else put on a node of its own that outlives
// every scene load.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "engine/base/initial_values.h"
#include "engine/scene.h"

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Once, on an instance that was made for the purpose.
  virtual void OnSingletonInit() {}
};

// "[Singleton]" and the class's name, kept when another scene is loaded.
NodeRef singleton_node(const char* class_name);

// A service names itself friend of this, so that nothing else can make one.
struct SingletonCreator {
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    // A public default constructor would let anyone make a second instance.
    static_assert(!std::is_default_constructible_v<T>,
                  "a singleton's parameterless constructor is private, with SingletonCreator as friend");
    std::unique_ptr<T> made(new T());
    made->OnSingletonInit();
    return made;
  }

  template <class T>
  static T& CreateSingletonMono() {
    if (T* placed = find_component<T>()) return *placed;
    T& made = singleton_node(T::kClassName)->template add<T>();
    made.OnSingletonInit();
    return made;
  }
};

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    const std::lock_guard lock(mLock);
    (void)kSingletonKept;
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return *mInstance;
  }

  // Nothing calls it; the next Instance makes a new one.
  static void Dispose() {
    const std::lock_guard lock(mLock);
    mInstance.reset();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> mInstance;
  static inline std::mutex mLock;

  // Named in Instance, so that each service's copy is made.
  static inline const bool kSingletonKept = keep_initial_values(mInstance);
};

template <class T>
class SingletonMono : public Component, public ISingleton {
 public:
  static T& Instance() {
    (void)kSingletonMonoKept;
    if (!mInstance || !mNode) {
      mInstance = &SingletonCreator::CreateSingletonMono<T>();
      mNode = mInstance->node();
    }
    return *mInstance;
  }

  // Without making one.
  static bool Exists() { return mInstance && mNode; }

  // Whichever T is destroyed, the next Instance looks again.
  void on_destroy() override {
    mInstance = nullptr;
    mNode = {};
  }

 private:
  static inline T* mInstance = nullptr;
  static inline NodeRef mNode;

  // Named in Instance, so that each service's copy is made.
  static inline const bool kSingletonMonoKept = keep_initial_values(mInstance, mNode);
};
