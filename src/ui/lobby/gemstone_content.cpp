#include "ui/lobby/gemstone_content.h"

#include "config/grants.h"
#include "config/progress_cells.h"
#include "engine/core/log.h"

REGISTER_CLASS(GemstoneContent);

void GemstoneContent::SetGemData(int id) {
  Log::Info("获得芯片：{}", id);
  ExcelUtility::SetPlayGemstoneInExcel(std::to_string(id));
}

void GemstoneContent::OnEnable() { GlobalData::gemstoneContent = {this, &GemstoneContent::SetGemData}; }
