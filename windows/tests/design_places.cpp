// SPDX-License-Identifier: MIT
// Prints the windows' design tables as JSON, for the tests that drive the program on a
// real display: each window's client size, and the rectangle of each control on its
// client area, in twips. Those tests find most controls by their accessible names; they
// read here the places of the few that a screen reader has no use for.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "windows/form1_design.h"
#include "windows/form2_design.h"
#include "windows/form3_design.h"

namespace {

struct Window {
    std::string_view name;
    ui::FormDesign form;
    std::vector<ui::ControlDesign> controls;
};

template <class Designs>
void Append(std::vector<ui::ControlDesign>& to, const Designs& designs)
{
    for (const auto& design : designs) {
        if constexpr (requires { design.control; })
            to.push_back(design.control);
        else
            to.push_back(design);
    }
}

// The names are ASCII.
std::string Ascii(std::u16string_view name)
{
    return {name.begin(), name.end()};
}

void Write(std::ostream& out, const std::vector<Window>& windows)
{
    out << "{";
    const char* windowSeparator = "\n";
    for (const Window& window : windows) {
        out << windowSeparator << "  \"" << window.name << "\": {\"client\": ["
            << window.form.width << ", " << window.form.height << "], \"controls\": {";
        const char* controlSeparator = "\n";
        for (const ui::ControlDesign& control : window.controls) {
            const ui::TwipRect& r = control.rect;
            out << controlSeparator << "    \"" << Ascii(control.name) << "\": [" << r.left
                << ", " << r.top << ", " << r.width << ", " << r.height << "]";
            controlSeparator = ",\n";
        }
        out << "\n  }}";
        windowSeparator = ",\n";
    }
    out << "\n}\n";
}

}  // namespace

int main()
{
    namespace form1 = windows::form1_design;
    namespace form2 = windows::form2_design;
    namespace form3 = windows::form3_design;
    std::vector<Window> windows{{"Form1", form1::kForm, {}},
                                {"Form2", form2::kForm, {}},
                                {"Form3", form3::kForm, {}}};
    Append(windows[0].controls, form1::kOnWindow);
    Append(windows[1].controls, form2::kOnWindow);
    Append(windows[1].controls, form2::kSizeOptions);
    Append(windows[1].controls, form2::kColorOptions);
    Append(windows[2].controls, form3::kOnWindow);
    Write(std::cout, windows);
    return 0;
}
