#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

/// The folder table: the one list of the shipped files of which the player has a writable copy. Usable from any thread.
namespace ExcelDataUtility {

constexpr std::string_view kRootName = "ExcelFiles";
constexpr std::array<std::string_view, 6> DataNames = {"Globals", "EquipmentLocker", "Play",
                                                       "Effects", "Levels",          "GoldCoin"};

std::filesystem::path RootPath();
std::filesystem::path JsonRootPath();

/// The shipped workbooks, in one group for each of `DataNames`.
std::vector<std::vector<std::filesystem::path>> Datas();
/// The shipped file of the progress list 0 to 3; the empty path for any other index.
std::filesystem::path CopyJson(int index);

/// Where the player's copy of a shipped file lies.
std::filesystem::path WritableCopy(const std::filesystem::path& shipped);

}  // namespace ExcelDataUtility
