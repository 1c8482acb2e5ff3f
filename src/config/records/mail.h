#pragma once

#include <string>

#include "engine/data/fields.h"

/// One mail: a row of "Mail.xlsx".
struct MailUp {
  int M_ID = 0;
  int M_Type = 0;
  std::string M_Name;
  std::string M_Text;
  int M_SentNode = 0;
  int M_NodePara = 0;
  std::string M_SentTime;
  int M_SentPara = 0;
  int M_ParaNum = 0;
  int M_SentPropID = 0;
  int M_PropNum = 0;
  /// Days until it expires.
  int M_disTime = 0;
  FIELDS(M_ID, M_Type, M_Name, M_Text, M_SentNode, M_NodePara, M_SentTime, M_SentPara, M_ParaNum, M_SentPropID,
         M_PropNum, M_disTime)
};
