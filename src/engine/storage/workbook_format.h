#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/zip_archive.h"

/// What a workbook's package is made of, below its cells: the XML of its parts, the escapes of its texts, the names of
/// its places and the parts of a blank one. Only `Workbook` uses it.
namespace WorkbookFormat {

using Node = pugi::xml_node;

// The format's own limits.
inline constexpr int kMaxRows = 1 << 20;
inline constexpr int kMaxColumns = 1 << 14;

// XML. Writers choose their own namespace prefixes, so elements and attributes are found by their local names.

std::string_view LocalName(std::string_view name);
std::vector<Node> Children(Node parent, std::string_view name);
Node Child(Node parent, std::string_view name);
std::string_view Attribute(Node node, std::string_view name);
/// In the parent's namespace.
Node AddChild(Node parent, std::string_view name);
std::string Print(Node node);
/// Throws a `DataError` when the part is missing or is no XML.
pugi::xml_document ParsePart(const ZipArchive::Entries& parts, const std::string& name);

/// The part that the first fitting relationship of `owner` points to; empty when there is none.
template <class Fits>
std::string FindRelated(const ZipArchive::Entries& parts, const std::filesystem::path& owner, Fits fits) {
  const auto relationships = ParsePart(parts, (owner.parent_path() / "_rels" / owner.filename()) += ".rels");
  const Node found = relationships.document_element().find_child(fits);
  return found ? (owner.parent_path() / Attribute(found, "Target")).lexically_normal().relative_path() : "";
}

std::string FindRelatedOfType(const ZipArchive::Entries& parts, const std::filesystem::path& owner,
                              std::string_view type);

// Texts. The format writes a character that XML cannot hold as _xHHHH_.

std::string Unescape(std::string_view stored);
std::string Escape(std::string_view text);
/// A plain text, or the runs of a formatted one.
std::string ReadText(Node item);
/// A stored number as a cell shows it. Throws a `DataError` when it is none.
std::string ShowNumber(std::string_view value);

// Places, such as "AB12".

std::string PlaceName(int row, int column);
/// 0 when the place starts with no column.
int ColumnOf(std::string_view place);

/// The package of a workbook with one empty sheet.
ZipArchive::Entries BlankParts();

}  // namespace WorkbookFormat
