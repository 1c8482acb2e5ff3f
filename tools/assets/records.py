"""Documents, lists and tables: JSON with comments and CSV in, plain JSON and workbooks out."""

import csv
import io
import json
import re
from datetime import datetime

from output import ContentError, blame

# "007", "1e3" and "1,5" are not numbers: they would not read back as they were written.
NUMBER = re.compile(r"-?(0|[1-9][0-9]{0,14})(\.[0-9]+)?")
STRING_OR_COMMENT = re.compile(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*')
MEMBER_OR_BRACE = re.compile(r'("(?:[^"\\]|\\.)*")(\s*:)?|[{}]')
CONTROL_CHARACTER = re.compile(r"[\x00-\x08\x0b\x0c\x0e-\x1f]")


def parse_json(text):
    text = STRING_OR_COMMENT.sub(lambda match: match[1] or "", text)
    try:
        value = json.loads(text, parse_constant=refuse_constant)
    except json.JSONDecodeError as error:
        raise ContentError(f"line {error.lineno}, column {error.colno}: {error.msg}") from None
    check_members_distinct(text)
    return value


def refuse_constant(name):
    raise ContentError(f"{name} is not JSON")


def check_members_distinct(text):
    """Scans the text, since the parser's own hook cannot tell the line."""
    open_objects = []
    for token in MEMBER_OR_BRACE.finditer(text):
        if token[0] == "{":
            open_objects.append(set())
        elif token[0] == "}":
            open_objects.pop()
        elif token[2]:
            if token[1] in open_objects[-1]:
                line = text.count("\n", 0, token.start()) + 1
                raise ContentError(f"line {line}: {token[1]} is repeated")
            open_objects[-1].add(token[1])


def encode_json(value):
    return (json.dumps(value, ensure_ascii=False, indent=2) + "\n").encode()


def parse_csv(text):
    reader = csv.reader(io.StringIO(text, newline=""), strict=True)
    try:
        return list(reader)
    except csv.Error as error:
        raise ContentError(f"line {reader.line_num}: {error}") from None


def parse_number(cell):
    if not NUMBER.fullmatch(cell):
        raise ContentError(f'"{cell}" is not a number')
    return float(cell) if "." in cell else int(cell)


def parse_bool(cell):
    if cell not in ("true", "false"):
        raise ContentError(f'"{cell}" is neither true nor false')
    return cell == "true"


COLUMN_TYPES = {"": parse_number, "text": str, "bool": parse_bool}


def parse_header(cells):
    columns = {}
    for name, _, kind in (cell.partition(":") for cell in cells):
        if kind not in COLUMN_TYPES:
            raise ContentError(f'row 1: {name}: "{kind}" is not a type')
        if not name or name in columns:
            raise ContentError(f'row 1: the name "{name}" is empty or repeated')
        columns[name] = COLUMN_TYPES[kind]
    return columns


def parse_record(columns, cells):
    if len(cells) != len(columns):
        raise ContentError(f"{len(cells)} cells under {len(columns)} headings")
    record = {}
    for (name, parse), cell in zip(columns.items(), cells):
        if cell:
            with blame(name):
                record[name] = parse(cell)
    return record


def parse_csv_list(text):
    header, *rows = parse_csv(text) or [[]]
    columns, records = parse_header(header), []
    for number, cells in enumerate(rows, 2):
        if cells:
            with blame(f"row {number}"):
                records.append(parse_record(columns, cells))
    return records


def parse_json_list(text):
    records = parse_json(text)
    if not isinstance(records, list) or not all(isinstance(record, dict) for record in records):
        raise ContentError("not an array of objects")
    return records


def parse_list_table(text, lists):
    """The rows of a table that shows one of `lists`: a heading for each member in use, and a row for each record."""
    match parse_json(text):
        case {"list": str(name), **options} if name in lists:
            columns = list(dict.fromkeys(["ID", *(member for record in lists[name] for member in record)]))
            rows = [[str(record.get(column, "")) for column in columns] for record in lists[name]]
            return [columns, *[[]] * (options.get("firstRow", 2) - 2), *rows]
    raise ContentError("list: names no list")


def set_cell(cell, text):
    if CONTROL_CHARACTER.search(text):
        raise ContentError(f"row {cell.row}: column {cell.column}: a control character")
    if NUMBER.fullmatch(text):
        cell.value = parse_number(text)
    else:
        cell.value = text
        cell.data_type = "s"  # Else a leading "=" would make a formula.


def encode_workbook(rows):
    from zipfile import ZipFile

    from openpyxl import Workbook
    from openpyxl.writer.excel import ExcelWriter

    book = Workbook()
    book.active.title = "Sheet1"
    book.properties.created = book.properties.modified = datetime(2000, 1, 1)
    for row, cells in enumerate(rows, 1):
        for column, text in enumerate(cells, 1):
            if text:
                set_cell(book.active.cell(row, column), text)
    archive = io.BytesIO()
    ExcelWriter(book, ZipFile(archive, "w")).save()
    return without_dates(archive)


def without_dates(archive):
    """The same sources must give the same bytes on any day."""
    from zipfile import ZIP_DEFLATED, ZipFile, ZipInfo

    result = io.BytesIO()
    with ZipFile(archive) as dated, ZipFile(result, "w") as undated:
        for name in dated.namelist():
            undated.writestr(ZipInfo(name), dated.read(name), ZIP_DEFLATED)
    return result.getvalue()
