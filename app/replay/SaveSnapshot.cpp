/*
 * Copies a settings store into a list of typed entries and back again; the text flag picks which
 * of an entry's two values is filled and later which setter runs, so a number goes back as a
 * number.
 */
#include "app/replay/SaveSnapshot.h"

#include "platform/storage/SettingsStore.h"

namespace app {

std::vector<SaveEntry> takeSave(const plat::SettingsStore& store) {
  std::vector<SaveEntry> out;
  for (const std::string& key : store.keys()) {
    SaveEntry e;
    e.key = key;
    e.text = store.kind(key) == plat::SettingsStore::Kind::Text;
    if (e.text)
      e.textValue = store.getString(key);
    else
      e.intValue = store.getInt(key);
    out.push_back(std::move(e));
  }
  return out;
}

void putSave(plat::SettingsStore& store, const std::vector<SaveEntry>& entries) {
  for (const SaveEntry& e : entries) {
    if (e.text)
      store.setString(e.key, e.textValue);
    else
      store.setInt(e.key, e.intValue);
  }
}

}  // namespace app
