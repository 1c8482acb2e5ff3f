/*
 * Returns the mail sheet's rows from row 4 down, and notes its last row in `rowCount`.
 */
#include "config/mail_info.h"

#include "engine/core/log.h"

REGISTER_CLASS(MailInfo);

std::vector<RowText> MailInfo::GetIdInPropertyToListExcel() {
  const Sheet mail = ExcelUtility::Read("Mail.xlsx");
  rowCount = mail.LastRow();
  Log::Info("行{}列{}", rowCount, mail.LastColumn());
  return mail.Rows(kHeaderRows + 1);
}
