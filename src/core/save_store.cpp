#include "core/save_store.h"

#include <optional>

#include "core/save_model.h"
#include "engine/app/desktop_window.h"
#include "engine/base/initial_values.h"
#include "engine/base/log.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace XPlayerPrefs {
namespace {

constexpr std::string_view BK_SUFFIX = "_bkdata";  // after the file's name, the backup's key in the preference store

enum class Copy { kNotNeeded, kDue, kDone };

struct Store {
  std::filesystem::path directory;
  XPlayerPrefsSaveModel saveModel;
  bool isChanged = true;     // may differ from the file; so the first save of a run always writes
  std::string last_payload;  // of the last write in this run
  // Working space, kept because getting this much fresh memory takes longer than all the rest of a save.
  std::string payload, chunkdata;
  // The last backup made and its Base64, from which the next takes the letters of all that it has not changed.
  std::string backup_image, backup_text;
  Copy damaged_copy = Copy::kNotNeeded;

  std::filesystem::path file() const { return directory / SaveFileName; }
};

std::optional<Store> loaded;
int open_batches = 0;
bool save_put_off = false;

std::string backup_key() { return fmt::format("{}{}", SaveFileName, BK_SUFFIX); }

void keep_copy_if_due(Store& store) {
  if (store.damaged_copy != Copy::kDue || store.directory.empty()) return;
  try {
    log_warning("The save file is kept as {}", keep_copy(store.file()).string());
    store.damaged_copy = Copy::kDone;
  } catch (const FileError& error) {
    log_error("{}", error.what());
  }
}

void note_damage(Store& store, std::string_view message) {
  log_error("{}", message);
  if (store.damaged_copy == Copy::kNotNeeded) store.damaged_copy = Copy::kDue;
  keep_copy_if_due(store);
}

XPlayerPrefsSaveModel LoadFromBackup() {
  try {
    return XPlayerPrefsSaveModel::from_file_image(base64_decode(preferences().get(backup_key())).value_or(""));
  } catch (const std::runtime_error& error) {
    log_error("The backup cannot be used either: {}", error.what());
    return {};
  }
}

// Without a file the game is new, even if there is a backup: deleting the file is how a player starts again.
void LoadFromData(Store& store) {
  try {
    if (const auto image = read_file(store.file())) store.saveModel = XPlayerPrefsSaveModel::from_file_image(*image);
  } catch (const std::runtime_error& error) {
    note_damage(store, fmt::format("The save file cannot be used: {}", error.what()));
    store.saveModel = LoadFromBackup();
    store.saveModel.isLoaded = true;
  }
  if (store.saveModel.skipped_values > 0) note_damage(store, "The save file holds values of the wrong type");
}

Store& PreCheckSaveData() {
  if (loaded && loaded->directory.native() == settings().data_dir.native()) return *loaded;
  Store& store = loaded.emplace();
  store.directory = settings().data_dir;
  if (!store.directory.empty()) LoadFromData(store);
  return store;
}

const XPlayerPrefsSaveModel& model() { return PreCheckSaveData().saveModel; }

XPlayerPrefsSaveModel& model_to_change() {
  PreCheckSaveData().isChanged = true;
  return loaded->saveModel;
}

template <class T>
void set(SavePool<T>& pool, std::string_view key, T value) {
  if (!pool.set(key, std::move(value))) log_error("The value for {} is not a finite number and is not stored", key);
}

template <class T>
T get(const SavePool<T>& pool, std::string_view key, T fallback) {
  const T* value = pool.find(key);
  return value ? *value : fallback;
}

// The backup is on the disk before the file is touched, so a power cut leaves at least one of them whole.
void write(Store& store) {
  keep_copy_if_due(store);
  store.chunkdata = XPlayerPrefsSaveModel::file_image(store.payload, std::move(store.chunkdata));
  store.last_payload.clear();  // after a failure the backup may be ahead of the file, so nothing counts as written
  store.backup_text = base64_encode(store.chunkdata, store.backup_image, store.backup_text);
  store.backup_image.swap(store.chunkdata);  // the older image is the next one's working space
  preferences().set(backup_key(), store.backup_text);
  preferences().save();
  replace_file(store.file(), store.backup_image);
  store.last_payload.swap(store.payload);
  if (store.damaged_copy == Copy::kDue) store.damaged_copy = Copy::kDone;
}

const bool kSaveStoreKept = keep_initial_values(loaded, open_batches, save_put_off);

// The first frame reads the save (the boot scene's first components do), so a launch reads it while the display opens.
const bool kReadAhead = read_while_display_opens([] { PreCheckSaveData(); });

}  // namespace

void Init() { PreCheckSaveData(); }

void unload() {
  loaded.reset();
  save_put_off = false;
  forget_preferences();
}

void SetString(std::string_view key, std::string_view value) {
  set(model_to_change().strPool, key, std::string(value));
}
void SetInt(std::string_view key, int value) { set(model_to_change().intPool, key, value); }
void SetFloat(std::string_view key, float value) { set(model_to_change().floatPool, key, value); }
void SetBool(std::string_view key, bool value) { set(model_to_change().boolPool, key, value); }
void SetVector2(std::string_view key, Vector2 value) { set(model_to_change().vector2Pool, key, value); }
void SetVector3(std::string_view key, Vector3 value) { set(model_to_change().vector3Pool, key, value); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return get(model().strPool, key, std::string(defaultValue));
}
int GetInt(std::string_view key, int defaultValue) { return get(model().intPool, key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return get(model().floatPool, key, defaultValue); }
Vector2 GetVector2(std::string_view key, Vector2 defaultValue) { return get(model().vector2Pool, key, defaultValue); }
Vector3 GetVector3(std::string_view key, Vector3 defaultValue) { return get(model().vector3Pool, key, defaultValue); }

bool HasKey(std::string_view key) { return model().contains(key); }

void DeleteKey(std::string_view key) { model_to_change().erase(key); }

void DeleteAll() {
  XPlayerPrefsSaveModel empty;
  empty.isLoaded = model().isLoaded;
  model_to_change() = std::move(empty);
  Save();
}

void Save() {
  save_put_off = open_batches > 0;
  Store& store = PreCheckSaveData();
  if (save_put_off || !store.isChanged || store.directory.empty()) return;
  try {
    store.payload = store.saveModel.payload(std::move(store.payload));
    if (store.payload != store.last_payload) write(store);
    store.isChanged = false;
    log_info("XPlayerPref Data saved.");
  } catch (const FileError& error) {
    log_error("The game is not saved: {}", error.what());
  }
}

void report_damage(std::string_view what) {
  note_damage(PreCheckSaveData(), fmt::format("A saved value cannot be used as it is: {}", what));
}

}  // namespace XPlayerPrefs

SaveBatch::SaveBatch() { ++XPlayerPrefs::open_batches; }

SaveBatch::~SaveBatch() {
  if (--XPlayerPrefs::open_batches == 0 && XPlayerPrefs::save_put_off) XPlayerPrefs::Save();
}
