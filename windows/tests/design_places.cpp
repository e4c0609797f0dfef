// SPDX-License-Identifier: MIT
// Prints the windows' design rows as JSON, for the tests that drive the program on a
// real display and the benchmarks: each window's client size; the rectangle in twips of
// each control that stands on its client area ("controls"); and what a screen reader
// calls each control that has a name ("names": the name its row gives it, or a button's
// or a label's caption), with what it says of it beside where the design gives that
// ("descriptions"). Those tests find most
// controls by their accessible names; they read here the places of the few that a
// screen reader has no use for.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "ui/conversions/text.h"
#include "windows/form1_design.h"
#include "windows/form2_design.h"
#include "windows/form3_design.h"

namespace {

struct Window {
    std::string_view name;
    ui::FormDesign form;
    std::span<const ui::ControlDesign> rows;
};

// A JSON string: UTF-8, with quotes, backslashes and control characters escaped.
std::string Quoted(std::u16string_view text)
{
    std::string quoted(1, '"');
    for (const char c : ui::ToQString(text).toUtf8()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

// A row with a rectangle of its own on the window's client area.
bool StandsOnClientArea(const ui::ControlDesign& row)
{
    switch (row.kind) {
    case ui::ControlKind::Line:
    case ui::ControlKind::Timer:
    case ui::ControlKind::ColorDialog:
        return false;
    default:
        return row.container.empty();
    }
}

// What a screen reader calls the control: the name its row gives it, or else the caption
// of a button or a label, which is its name; a text field's text is none.
std::u16string_view SpokenName(const ui::ControlDesign& row)
{
    if (!row.accessibleName.empty())
        return row.accessibleName;
    switch (row.kind) {
    case ui::ControlKind::CommandButton:
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::Label:
        return row.caption;
    default:
        return {};
    }
}

// One JSON object of the rows that `take` keeps, each as `value` writes it.
template <class Take, class Value>
std::string Object(std::span<const ui::ControlDesign> rows, Take take, Value value)
{
    std::string object = "{";
    const char* separator = "\n";
    for (const ui::ControlDesign& row : rows) {
        if (!take(row))
            continue;
        object += separator;
        object += "    ";
        object += Quoted(row.name);
        object += ": ";
        object += value(row);
        separator = ",\n";
    }
    object += "\n  }";
    return object;
}

std::string Write(std::span<const Window> windows)
{
    std::string out = "{";
    const char* windowSeparator = "\n";
    for (const Window& window : windows) {
        out += windowSeparator;
        out += "  \"";
        out += window.name;
        out += "\": {\"client\": [";
        out += std::to_string(window.form.width);
        out += ", ";
        out += std::to_string(window.form.height);
        out += "],\n  \"controls\": ";
        out += Object(window.rows, StandsOnClientArea, [](const ui::ControlDesign& row) {
            const ui::TwipRect& r = row.rect;
            std::string place(1, '[');
            for (const int value : {r.left, r.top, r.width, r.height}) {
                if (place.size() > 1)
                    place += ", ";
                place += std::to_string(value);
            }
            place += ']';
            return place;
        });
        out += ",\n  \"names\": ";
        out += Object(
            window.rows, [](const ui::ControlDesign& row) { return !SpokenName(row).empty(); },
            [](const ui::ControlDesign& row) { return Quoted(SpokenName(row)); });
        out += ",\n  \"descriptions\": ";
        out += Object(
            window.rows,
            [](const ui::ControlDesign& row) { return !row.accessibleDescription.empty(); },
            [](const ui::ControlDesign& row) { return Quoted(row.accessibleDescription); });
        out += "}";
        windowSeparator = ",\n";
    }
    out += "\n}\n";
    return out;
}

}  // namespace

int main()
{
    namespace form1 = windows::form1_design;
    namespace form2 = windows::form2_design;
    namespace form3 = windows::form3_design;
    const Window windows[] = {{"Form1", form1::kForm, form1::kControls},
                              {"Form2", form2::kForm, form2::kControls},
                              {"Form3", form3::kForm, form3::kControls}};
    const std::string json = Write(windows);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}
