#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "config/excel_utility.h"
#include "config/records/mail.h"
#include "engine/scene/behaviour.h"

/// Reads the mail table, and keeps the records that the mail screen makes of it.
class MailInfo : public Behaviour {
 public:
  static constexpr int kHeaderRows = 3;

  static std::optional<std::filesystem::path> GetPath(std::string_view name) { return ExcelUtility::GetPath(name); }
  /// Sets `rowCount` too.
  static std::vector<RowText> GetIdInPropertyToListExcel();
  static std::shared_ptr<MailUp> GetMailInfoById(int id) { return MailInfoDic.ValueOr(id); }

  static inline Ref<MailInfo> instance;
  /// The sheet's last row.
  static inline int rowCount = 0;
  static inline OrderedMap<int, std::shared_ptr<MailUp>> MailInfoDic;

 private:
  void OnCreate() override { instance = *this; }
};
