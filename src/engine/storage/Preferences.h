#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvandel {

class DataFolder;
namespace preferences {
struct Salvage;
}  // namespace preferences

/// Small values by key, kept in "prefs.db". Reads come from memory, and a change is stored at once unless it changes
/// nothing. A key holds one value of one type: asking for another type gives the fallback.
class Preferences {
public:
    /// A damaged file, or one whose table refuses rows, is set aside as "prefs.db.bad", and the store starts with what
    /// can still be read of it, filled in from the copy "prefs.db.bak" where rows could not; a missing file beside a
    /// copy starts from the copy. Then the copy is made again.
    explicit Preferences(DataFolder& folder);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Holds back the changes made while it lives and stores them in one transaction when the last batch ends, so
    /// that a kill keeps all of them or none. Reads see the changes at once.
    class Batch {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& preferences;
    };

    /// Whether a batch is open.
    bool IsHeld() const;
    /// Runs `action` once every change made so far is stored: at once when that is so, else when the last batch has
    /// ended and its transaction went through. After a failed transaction it waits for one that goes through; it is
    /// dropped when the store closes first.
    void WhenStored(std::function<void()> action);
    /// Folds the log of changes into the database and empties it, once the open batches are stored.
    void Checkpoint();

    /// Whether the store had to be brought back from a damaged or missing file at its start.
    bool WasRestored() const { return restored; }
    /// Replaces the copy with what is stored now, unless that fails its check.
    void KeepCopy();

private:
    class Store;

    void Restore(preferences::Salvage salvage);

    DataFolder& folder;
    std::unique_ptr<Store> store;
    bool restored = false;
};

}  // namespace orvandel
