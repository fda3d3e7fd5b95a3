// The save store: everything the game keeps between runs, as values under keys that ignore letter case. Setting a
// value changes memory only; Save writes the backup and then the file, each whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace XPlayerPrefs {

inline constexpr std::string_view SaveFileName = "xplayerprefs.sav";

struct Vector2 {
  float x = 0, y = 0;
  bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

// Loads the store from the data directory unless it is loaded. Every other function does so too.
// Without a data directory, as in a test of a rule, the store starts empty and stays in memory.
void Init();

// Forgets the store without saving it, as the end of the process does. The next use loads it again.
void unload();

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetVector2(std::string_view key, Vector2 value);
void SetVector3(std::string_view key, Vector3 value);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
Vector2 GetVector2(std::string_view key, Vector2 defaultValue = {});
Vector3 GetVector3(std::string_view key, Vector3 defaultValue = {});

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();  // and saves

// Writes the store if it has changed. A write that fails is logged, keeps the old file and is tried again next time.
void Save();

// For a loader that finds a value it cannot use: logs that, and keeps a copy of the file beside it, once a run,
// under a name that is never written again.
void report_damage(std::string_view what);

}  // namespace XPlayerPrefs

// While one of these lives, saves are put off; the outermost makes them one write when it ends. So goods and their
// payment reach the disk together or not at all. Never hold one across a co_await.
class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
};
