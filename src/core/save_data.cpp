/*
 * Maps each saved property to a text key and passes reads and writes to the platform's store.
 * Setters change the store's value, and `Save` flushes it.
 */
#include "core/save_data.h"

#include <algorithm>

#include "platform/system/store.h"

namespace lark {

using SaveDataDefine::GetPropertyName;

std::string SaveDataDefine::GetPropertyName(SaveDateProperty property) {
  // `MusicNum` is stored under "SAVE_MusicNum".
  return std::string("SAVE_").append(enumName(property));
}

void SaveData::Load() {
  // `FirstStartNum` doubles as the mark of a used store: once it is written, the defaults are not
  // applied again.
  if (!has(SaveDateProperty::FirstStartNum)) {
    set(SaveDateProperty::FirstStartNum, 0);
    set(SaveDateProperty::FirstTeachNum, 0);
    set(SaveDateProperty::LokiLVSave, 1);
  }
  Save();
}

void SaveData::Save() { store().flush(); }

bool SaveData::has(SaveDateProperty property) { return store().has(GetPropertyName(property)); }

int SaveData::get(SaveDateProperty property, int missing) { return store().getInt(GetPropertyName(property), missing); }

int SaveData::getAmount(SaveDateProperty property, int most, int missing) {
  // With `most` 100, 120 reads as 100 and -3 as 0; `missing` is clamped too. `most` must not be
  // negative, as std::clamp needs ordered bounds.
  return std::clamp(get(property, missing), 0, most);
}

float SaveData::getFloat(SaveDateProperty property, float missing) {
  return store().getFloat(GetPropertyName(property), missing);
}

void SaveData::set(SaveDateProperty property, int value) { store().setInt(GetPropertyName(property), value); }

void SaveData::setFloat(SaveDateProperty property, float value) { store().setFloat(GetPropertyName(property), value); }

}  // namespace lark
