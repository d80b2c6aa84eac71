// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_design.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "form/channels.h"
#include "form/commands.h"
#include "form/control_numbers.h"
#include "form/help_text.h"
#include "form/inputs.h"
#include "form/layout.h"
#include "form/outputs.h"
#include "form/speed_choices.h"
#include "ui/views/loop_texts.h"
#include "ui/views/scene_words.h"
#include "web/page_screen_texts.h"
#include "web/page_texts.h"

namespace orlek2::web {
namespace {

using form::Px;

// Writes the form's design as one JSON object from which the page builds its controls.
// PageDesignJson first has Controls list the placed controls by id with their pixel rectangles,
// then walks the form's tables group by group and writes them through Json, fetching rectangles
// from the list with Find. Labels of the fields are not in the list: LabelPlace fits them into the
// room left of their field. Captions and tips go out as pairs of context and source, not yet
// translated. Find's result is used unchecked, so an id that is looked up has to be one that
// Controls has entered.
PageRect Place(int left, int top, int width, int height) { return {Px(left), Px(top), Px(width), Px(height)}; }

// The same string is the key for Find and the id that the page gets, so both sides have to build
// it here: 3 gives "Text3".
std::string TextId(int textNo) { return "Text" + std::to_string(textNo); }
// Number 0 is a special case: that label is called "L", not "Label0".
std::string LabelId(int labelNo) { return labelNo == 0 ? "L" : "Label" + std::to_string(labelNo); }
std::string CheckId(int checkNo) { return "Check" + std::to_string(checkNo); }

// The channel boxes Check14 and Check15 are designed smaller than a tick box;
// like the window's, they grow to hold one.
constexpr int kTickBox = 14;

// Between a label and its neighbours: a pixel on the left, two before the
// control it names.
constexpr int kLabelGapLeft = 1;
constexpr int kLabelGapRight = 2;

// A JSON object written member by member.
class Json {
public:
    // A key counts as the start of something fresh, so that the value after the colon gets no
    // comma. Key("a").Num(1).Key("b").Num(2) gives "a":1,"b":2.
    Json& Key(std::string_view key) {
        Comma();
        out_ += JsonString(key);
        out_ += ':';
        fresh_ = true;
        return *this;
    }
    Json& Str(std::string_view text) {
        Comma();
        out_ += JsonString(text);
        return *this;
    }
    Json& Num(double value) {
        Comma();
        char buffer[32];
        // Seventeen significant digits bring any double back exactly, and whole numbers of pixels
        // still print plainly: 120 gives 120. The longest result is 24 characters, which fits the
        // buffer. The value has to be finite, as JSON has no infinity or NaN.
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        out_ += buffer;
        return *this;
    }
    Json& Bool(bool value) {
        Comma();
        out_ += value ? "true" : "false";
        return *this;
    }
    // A translatable text: [context, source].
    Json& Text(const char* context, const char* source) {
        Open('[');
        Str(context).Str(source);
        return Close(']');
    }
    // The order left, top, width, height is part of what the page reads: a box 30 by 40 at (10,
    // 20) goes out as [10,20,30,40].
    Json& Rect(const PageRect& r) {
        Open('[');
        Num(r.left).Num(r.top).Num(r.width).Num(r.height);
        return Close(']');
    }
    // The bracket is itself a member of what surrounds it, so it may need a comma before it, while
    // its own first member must not have one.
    Json& Open(char bracket) {
        Comma();
        out_ += bracket;
        fresh_ = true;
        return *this;
    }
    // What has just been closed is a finished value, so the next member beside it gets a comma,
    // even if the brackets were empty. Nesting isn't tracked: the caller has to close with the
    // bracket that matches.
    Json& Close(char bracket) {
        out_ += bracket;
        fresh_ = false;
        return *this;
    }
    std::string Result() const { return out_; }

private:
    // Runs before a key, a value or an opening bracket is written, and clears fresh_ so that the
    // next one is separated from it.
    void Comma() {
        if (!fresh_ && !out_.empty()) out_ += ',';
        fresh_ = false;
    }
    std::string out_;
    // True at the start, after an opening bracket and after a key: the places where a comma would
    // break the JSON.
    bool fresh_ = true;
};

struct Placed {
    std::string id;
    PageRect rect;
};

// Every control but the fields' labels, at its place: the labels take the
// room left between them.
std::vector<Placed> Controls() {
    std::vector<Placed> all;
    for (const InputRow& r : kInputs)
        all.push_back({TextId(r.textNo), Place(r.place.left, r.place.top, r.place.width, form::kFieldHeight)});
    for (const OutputRow& r : kOutputs)
        all.push_back({TextId(r.textNo), Place(r.place.left, r.place.top, r.place.width, form::kFieldHeight)});
    for (const ChannelRow& c : kChannels) {
        PageRect rect = Place(c.place.left, c.place.top, c.place.width, c.place.height);
        // The box grows to the right and downwards, as its left and top stay: a width of 10
        // becomes 14, and one of 20 is kept.
        rect.width = std::max(rect.width, kTickBox);
        rect.height = std::max(rect.height, kTickBox);
        all.push_back({CheckId(c.checkNo), rect});
    }
    for (const form::BoxDesign& d : form::kFrictionBoxDesign)
        all.push_back({CheckId(d.checkNo), Place(d.left, d.top, d.width, d.height)});
    const form::FrameDesign& f = form::kFrameDesign;
    // The frame, the buttons, the pictures and the axis labels are listed not only for their own
    // output: LabelPlace takes them as obstacles as well.
    all.push_back({"Frame1", Place(f.left, f.top, f.width, f.height)});
    for (const form::CommandDesign& d : form::kCommands)
        all.push_back(
            {form::ButtonName(d.command), Place(d.place.left, d.place.top, d.place.width, d.place.height)});
    for (const auto& [id, a] : {std::pair{"Picture1", form::kPicture1}, std::pair{"Picture2", form::kPicture2},
                                std::pair{"Image1", form::kImage1}})
        all.push_back({id, Place(a.left, a.top, a.width, a.height)});
    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign)
        all.push_back({LabelId(d.labelNo), Place(d.left, d.top, d.width, d.height)});
    return all;
}

// Gives null for an unknown id. The pointer leads into the vector itself, so it holds only while
// the vector lives and isn't changed.
const PageRect* Find(const std::vector<Placed>& all, const std::string& id) {
    for (const Placed& p : all)
        if (p.id == id) return &p.rect;
    return nullptr;
}

// A field's label stands left of it on the same row (left of the row's
// channel box where that box stands between them) and takes the room up to
// the nearest control on its left.
PageRect LabelPlace(const std::vector<Placed>& all, const PageRect& field, int checkNo) {
    // The label's right limit is the channel box when the row has one, or else the field. A
    // checkNo of 0 means no box.
    const int right = checkNo ? Find(all, CheckId(checkNo))->left : field.left;
    int left = 0;
    for (const Placed& p : all) {
        const PageRect& r = p.rect;
        // Two controls share a row when their heights overlap by at least a pixel. For a field
        // from 100 to 120, a control from 80 to 100 only touches it and doesn't count, while one
        // from 90 to 101 does.
        const bool sameRow = r.top < field.top + field.height && r.top + r.height > field.top;
        // Only controls that end at or before the limit count, which leaves out the field and its
        // box themselves. The largest right edge wins; with none on the row the label starts at 0.
        if (sameRow && r.Right() <= right) left = std::max(left, r.Right() + kLabelGapLeft);
    }
    // With the limit at 200 and the nearest control ending at 80, left is 81 and the width 200 - 2
    // - 81 = 117, so the label ends at 198, two pixels before the control it names.
    return {left, field.top, right - kLabelGapRight - left, field.height};
}

const char* KeyText(const form::CommandKey& key) {
    // The page's Exit has no key: the browser keeps Ctrl+Q for itself.
    return key.standard == form::StandardKey::None ? key.portable : "";
}

}  // namespace

// The result includes the surrounding quotes, so it serves for keys and values alike. UTF-8 beyond
// ASCII passes through byte by byte, which JSON allows.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where plain char is signed, the bytes of a Cyrillic letter are negative and would pass
        // the test for control characters below; as unsigned they are 0x80 or more.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string JsonTextPair(const char* context, const char* source) {
    return "[" + JsonString(context) + "," + JsonString(source) + "]";
}

std::string PageDesignJson() {
    const std::vector<Placed> all = Controls();
    Json j;
    j.Open('{');
    j.Key("client").Open('[').Num(Px(form::kClientWidth)).Num(Px(form::kClientHeight)).Close(']');

    // The inputs in the tab order.
    j.Key("inputs").Open('[');
    for (const Input input : kTabOrder) {
        const InputRow& r = Row(input);
        const PageRect field = *Find(all, TextId(r.textNo));
        j.Open('{');
        j.Key("id").Str(TextId(r.textNo)).Key("name").Str(r.name).Key("rect").Rect(field);
        j.Key("text").Str(r.defaultText);
        j.Key("label").Str(LabelId(r.place.labelNo)).Key("labelRect").Rect(LabelPlace(all, field, 0));
        j.Key("caption").Text(kFormContext, r.caption).Key("tip").Text(kTipContext, r.tip);
        j.Close('}');
    }
    j.Close(']');

    j.Key("outputs").Open('[');
    for (const OutputRow& r : kOutputs) {
        const PageRect field = *Find(all, TextId(r.textNo));
        j.Open('{');
        j.Key("id").Str(TextId(r.textNo)).Key("name").Str(r.name).Key("rect").Rect(field);
        j.Key("label").Str(LabelId(r.place.labelNo)).Key("labelRect").Rect(LabelPlace(all, field, r.checkNo));
        j.Key("caption").Text(kFormContext, r.caption).Key("tip").Text(kTipContext, r.tip);
        j.Close('}');
    }
    j.Close(']');

    // The channel boxes in their tab order.
    j.Key("channels").Open('[');
    for (int k = 1; k <= static_cast<int>(kChannelCount); ++k) {
        for (const ChannelRow& c : kChannels) {
            if (c.tabOrder != k) continue;
            j.Open('{');
            j.Key("id").Str(CheckId(c.checkNo)).Key("no").Num(c.checkNo).Key("name").Str(c.name);
            j.Key("rect").Rect(*Find(all, CheckId(c.checkNo))).Key("checked").Bool(c.tickedAtStart);
            j.Key("tip").Text(kTipContext, c.tip);
            j.Close('}');
        }
    }
    j.Close(']');

    // SleepS0, then VSlk=VX+VZ, as the tab order has them.
    j.Key("options").Open('[');
    for (const int checkNo : {check::SleepS0, check::KineticOnly}) {
        for (const form::BoxDesign& d : form::kFrictionBoxDesign) {
            if (d.checkNo != checkNo) continue;
            j.Open('{');
            j.Key("id")
                .Str(CheckId(d.checkNo))
                .Key("no")
                .Num(d.checkNo)
                .Key("rect")
                .Rect(*Find(all, CheckId(d.checkNo)));
            j.Key("caption").Text(kFormContext, d.caption).Key("checked").Bool(d.checked);
            j.Close('}');
        }
    }
    j.Close(']');

    const form::FrameDesign& f = form::kFrameDesign;
    j.Key("frame").Open('{');
    j.Key("id").Str("Frame1").Key("rect").Rect(*Find(all, "Frame1")).Key("caption").Text(kFormContext, f.caption);
    j.Key("laws").Open('[');
    for (const form::OptionDesign& d : form::kOptionDesign) {
        j.Open('{');
        j.Key("id").Str("Option" + std::to_string(d.optionNo)).Key("no").Num(d.optionNo);
        j.Key("rect").Rect(Place(d.left, d.top, d.width, d.height)).Key("caption").Text(kFormContext, d.caption);
        j.Key("checked").Bool(d.checked);
        j.Close('}');
    }
    j.Close(']').Close('}');

    // The commands in the form's tab order: the button, the menu item, the key.
    j.Key("commands").Open('[');
    for (const form::CommandDesign& d : form::kCommands) {
        j.Open('{');
        j.Key("id").Str(form::ButtonName(d.command)).Key("command").Num(static_cast<int>(d.command));
        j.Key("rect").Rect(*Find(all, form::ButtonName(d.command)));
        j.Key("caption").Text(kFormContext, d.caption);
        j.Key("menu").Num(static_cast<int>(d.menu)).Key("menuText").Text(menu_text::kMainWindowContext, d.menuText);
        j.Key("key").Str(KeyText(d.key)).Key("separatorBefore").Bool(d.separatorBefore);
        j.Key("toolBar").Bool(d.onToolBar);
        j.Key("toolBarText").Text(menu_text::kMainWindowContext, d.toolBarText ? d.toolBarText : d.menuText);
        j.Close('}');
    }
    j.Close(']');

    j.Key("pictures").Open('[');
    for (const char* id : {"Picture1", "Picture2"})
        j.Open('{').Key("id").Str(id).Key("rect").Rect(*Find(all, id)).Close('}');
    j.Close(']');
    j.Key("image").Rect(*Find(all, "Image1"));

    j.Key("axisLabels").Open('[');
    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign) {
        // The vertical axis: numbers that Start rewrites, right-aligned
        // against Picture2; the horizontal one: captions from their lines.
        const bool vertical = d.left == 0;
        j.Open('{');
        j.Key("id").Str(LabelId(d.labelNo)).Key("rect").Rect(*Find(all, LabelId(d.labelNo)));
        j.Key("caption").Text(kFormContext, d.caption).Key("right").Bool(vertical);
        j.Close('}');
    }
    j.Close(']');

    j.Key("speeds").Open('[');
    for (const SpeedChoice& c : kSpeedChoices) j.Text(menu_text::kSpeedContext, c.boxText);
    j.Close(']').Key("speed").Num(kDefaultSpeedChoice);

    j.Key("help").Open('[');
    for (const HelpParagraph& p : kHelpParagraphs) j.Open('[').Num(p.indent).Str(p.text).Close(']');
    j.Close(']');
    j.Key("about").Open('{');
    j.Key("notice").Text(kAboutContext, kAboutNotice).Key("credit").Text(kAboutContext, kAboutCredit);
    j.Key("close").Text(kAboutContext, kAboutClose).Close('}');

    // The words of the menus, the tool bar and the friction loop's panel.
    j.Key("texts").Open('{');
    const struct {
        const char* key;
        const char* context;
        const char* source;
    } texts[] = {
        {"fileMenu", menu_text::kMainWindowContext, menu_text::kFileMenu},
        {"runMenu", menu_text::kMainWindowContext, menu_text::kRunMenu},
        {"viewMenu", menu_text::kMainWindowContext, menu_text::kViewMenu},
        {"helpMenu", menu_text::kMainWindowContext, menu_text::kHelpMenu},
        {"speed", menu_text::kMainWindowContext, menu_text::kSpeedCaption},
        {"stopTime", menu_text::kMainWindowContext, menu_text::kStopTimeCaption},
        {"open", menu_text::kMenuContext, menu_text::kOpen},
        {"examples", menu_text::kMenuContext, menu_text::kExamples},
        {"noExamples", menu_text::kMenuContext, menu_text::kNoExamples},
        {"save", menu_text::kMenuContext, menu_text::kSave},
        {"exportCsv", menu_text::kMenuContext, menu_text::kExportCsv},
        {"savePictures", menu_text::kMenuContext, menu_text::kSavePictures},
        {"resetInputs", menu_text::kMenuContext, menu_text::kResetInputs},
        {"link", kPageContext, text::kLinkItem},
        {"linkCopied", kPageContext, text::kLinkCopied},
        {"language", kPageContext, text::kLanguage},
        {"closed", kPageContext, text::kClosed},
        {"reload", kPageContext, text::kReload},
        {"close", kPageContext, text::kClose},
        {"dropHint", kPageContext, text::kDropHint},
        {"loopItem", loop_text::kContext, loop_text::kMenuItem},
        {"loopTitle", loop_text::kContext, loop_text::kWindowTitle},
        {"loopFit", loop_text::kContext, loop_text::kFit},
        {"loopClear", loop_text::kContext, loop_text::kClear},
        {"loopBook", loop_text::kContext, loop_text::kContactBox[0]},
        {"loopSheet", loop_text::kContext, loop_text::kContactBox[1]},
        {"loopTable", loop_text::kContext, loop_text::kContactBox[2]},
        {"loopSavePng", loop_text::kContext, loop_text::kSavePng},
        {"contrast", menu_text::kContrastContext, menu_text::kContrastItem},
        {"contrastTip", menu_text::kContrastContext, menu_text::kContrastTip},
        {"scaleMenu", text::kScaleContext, text::kScaleMenu},
        {"scaleFit", kPageContext, text::kScaleFit},
        {"taskTitle", lesson_text::kTaskContext, lesson_text::kTaskTitle},
        {"taskItem", lesson_text::kTaskContext, lesson_text::kTaskItem},
        {"taskEdit", lesson_text::kTaskContext, lesson_text::kEdit},
        {"taskEditTip", lesson_text::kTaskContext, lesson_text::kEditTip},
        {"taskLanguage", lesson_text::kTaskContext, lesson_text::kLanguageCaption},
        {"taskName", lesson_text::kTaskContext, lesson_text::kTaskName},
        {"titleName", lesson_text::kTaskContext, lesson_text::kTitleName},
        {"noTask", lesson_text::kTaskContext, lesson_text::kNoTask},
        {"fileLanguage", lesson_text::kTaskContext, lesson_text::kFileLanguage},
        {"unitsLine", lesson_text::kExportContext, lesson_text::kUnitsLine},
        {"inputLines", lesson_text::kExportContext, lesson_text::kInputLines},
        {"animName", scene_text::kContext, scene_text::kAnimName},
        {"oscName", scene_text::kContext, scene_text::kOscName},
        {"imageName", scene_text::kContext, scene_text::kImageName},
        {"imageDescription", scene_text::kContext, scene_text::kImageDescription},
    };
    for (const auto& t : texts) j.Key(t.key).Text(t.context, t.source);
    j.Close('}');

    j.Close('}');
    return j.Result();
}

}  // namespace orlek2::web
