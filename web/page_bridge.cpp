// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_bridge.h"

#include <cstdlib>

#include <emscripten.h>

namespace orlek2::web {
namespace {

// A string the page made with malloc, taken over.
std::string Take(char* text) {
    // Null becomes an empty string, so a caller can't tell the two apart.
    if (!text) return {};
    std::string out(text);
    // The block came from the page's _malloc, which is the program's own heap, so free is its
    // counterpart and delete would not be. It is released only after the copy above is made.
    std::free(text);
    return out;
}

}  // namespace
}  // namespace orlek2::web

// clang-format off
EM_JS(int, orlek2_js_take_event, (int* number, int* flag, char** text, char** bytes, int* length), {
    const e = Orlek2Page.takeEvent();
    if (!e) return 0;
    HEAP32[number >> 2] = e.n | 0;
    HEAP32[flag >> 2] = e.f ? 1 : 0;
    HEAP32[text >> 2] = e.s === undefined ? 0 : Orlek2Page.cString(e.s);
    if (e.b !== undefined) {
        const p = _malloc(e.b.length + 1);
        HEAPU8.set(e.b, p);
        HEAP32[bytes >> 2] = p;
        HEAP32[length >> 2] = e.b.length;
    } else {
        HEAP32[bytes >> 2] = 0;
        HEAP32[length >> 2] = 0;
    }
    return e.k;
});
EM_ASYNC_JS(void, orlek2_js_yield, (), { await Orlek2Page.yieldTurn(); });
EM_ASYNC_JS(void, orlek2_js_wait_event, (double ms), { await Orlek2Page.waitEvent(ms); });
EM_ASYNC_JS(void, orlek2_js_message_box, (const char* text), { await Orlek2Page.messageBox(UTF8ToString(text)); });
EM_JS(void, orlek2_js_build, (const char* json), { Orlek2Page.build(JSON.parse(UTF8ToString(json))); });
EM_JS(void, orlek2_js_set_field, (const char* id, const char* text), {
    Orlek2Page.setFieldText(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, orlek2_js_set_outputs, (const char* packed), { Orlek2Page.setOutputs(UTF8ToString(packed)); });
EM_JS(void, orlek2_js_set_label, (int labelNo, const char* text), {
    Orlek2Page.setLabel(labelNo, UTF8ToString(text));
});
EM_JS(void, orlek2_js_set_checked, (int checkNo, int on), { Orlek2Page.setChecked(checkNo, on != 0); });
EM_JS(void, orlek2_js_set_option, (int optionNo), { Orlek2Page.setOption(optionNo); });
EM_JS(void, orlek2_js_set_speed, (int index), { Orlek2Page.setSpeed(index); });
EM_JS(void, orlek2_js_focus, (const char* id), { Orlek2Page.focus(UTF8ToString(id)); });
EM_JS(void, orlek2_js_control_name, (const char* id, const char* name), {
    Orlek2Page.setControlName(UTF8ToString(id), UTF8ToString(name));
});
EM_JS(void, orlek2_js_description, (const char* id, const char* text), {
    Orlek2Page.setDescription(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, orlek2_js_announce, (const char* text), { Orlek2Page.announce(UTF8ToString(text)); });
EM_JS(void, orlek2_js_status_line, (const char* notice, const char* state, const char* time, const char* file), {
    Orlek2Page.setStatusLine(UTF8ToString(notice), UTF8ToString(state), UTF8ToString(time), UTF8ToString(file));
});
EM_JS(void, orlek2_js_mark_field, (int textNo, int on), { Orlek2Page.markField(textNo, on != 0); });
EM_JS(void, orlek2_js_show_task, (const char* json), { Orlek2Page.showTask(JSON.parse(UTF8ToString(json))); });
EM_JS(char*, orlek2_js_language, (), { return Orlek2Page.cString(Orlek2Page.language()); });
EM_JS(void, orlek2_js_run_depth, (int depth), { Orlek2Page.setRunDepth(depth); });
EM_JS(void, orlek2_js_closed, (), { Orlek2Page.setClosed(); });
EM_JS(void, orlek2_js_put_picture, (int n, const unsigned char* rgba, int w, int h), {
    Orlek2Page.putPicture(n, HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, orlek2_js_about, (), { Orlek2Page.showAbout(); });
EM_JS(void, orlek2_js_download, (const char* name, const char* mime, const unsigned char* bytes, int length), {
    Orlek2Page.download(UTF8ToString(name), UTF8ToString(mime), HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, orlek2_js_download_pictures, (const char* base), { Orlek2Page.downloadPictures(UTF8ToString(base)); });
EM_JS(void, orlek2_js_show_link, (const char* url), { Orlek2Page.showLink(UTF8ToString(url)); });
EM_JS(char*, orlek2_js_translate, (const char* context, const char* source), {
    return Orlek2Page.cString(Orlek2Page.tr(UTF8ToString(context), UTF8ToString(source)));
});
EM_JS(char*, orlek2_js_address, (), { return Orlek2Page.cString(Orlek2Page.address()); });
EM_JS(int, orlek2_js_link_count, (), { return Orlek2Page.linkParameters().length; });
EM_JS(char*, orlek2_js_link_part, (int i, int which), {
    return Orlek2Page.cString(Orlek2Page.linkParameters()[i][which]);
});
EM_JS(int, orlek2_js_saved_contrast, (), { return Orlek2Page.savedContrast() ? 1 : 0; });
EM_JS(int, orlek2_js_draw_at_once, (), { return Orlek2Page.drawAtOnce() ? 1 : 0; });
EM_JS(int, orlek2_js_example_count, (), { return Orlek2Page.examples().length; });
EM_JS(char*, orlek2_js_example_part, (int i, int which), {
    return Orlek2Page.cString(Orlek2Page.examples()[i][which]);
});
EM_JS(void, orlek2_js_example_titles, (const char* packed), {
    Orlek2Page.setExampleTitles(UTF8ToString(packed).split("\n"));
});
// clang-format on

namespace orlek2::web {

// Fetches the kind as the return value and the rest through pointers. The text and the bytes
// arrive as heap blocks that are copied into the event and freed here, so the caller owns nothing
// but the event.
bool TakeEvent(PageEvent& event) {
    int number = 0, flag = 0, length = 0;
    char* text = nullptr;
    char* bytes = nullptr;
    const int kind = orlek2_js_take_event(&number, &flag, &text, &bytes, &length);
    // With nothing queued the page's function returns before it allocates or writes anything, and
    // the caller's event keeps its old contents.
    if (kind == 0) return false;
    // The page's number is cast as it is, so the values of EventKind and the numbers in the page's
    // script have to be changed together.
    event.kind = static_cast<EventKind>(kind);
    event.number = number;
    event.flag = flag != 0;
    // Each field is overwritten, also when the event has no text or bytes, so a PageEvent used
    // again in a loop carries nothing over from the one before.
    event.text = Take(text);
    // The length is given explicitly so that zero bytes in an opened file are kept; a text taken
    // with Take ends at its first zero.
    event.bytes.assign(bytes ? bytes : "", bytes ? static_cast<std::size_t>(length) : 0);
    std::free(bytes);
    return true;
}

void Yield() { orlek2_js_yield(); }
void WaitForEvent(double ms) { orlek2_js_wait_event(ms); }
double NowMs() { return emscripten_get_now(); }

void BuildPage(const std::string& designJson) { orlek2_js_build(designJson.c_str()); }
void SetFieldText(std::string_view id, std::string_view text) {
    orlek2_js_set_field(std::string(id).c_str(), std::string(text).c_str());
}
void SetOutputTexts(const std::string& packed) { orlek2_js_set_outputs(packed.c_str()); }
void SetLabelText(int labelNo, std::string_view text) { orlek2_js_set_label(labelNo, std::string(text).c_str()); }
void SetChecked(int checkNo, bool on) { orlek2_js_set_checked(checkNo, on ? 1 : 0); }
void SetOption(int optionNo) { orlek2_js_set_option(optionNo); }
void SetSpeedChoice(int index) { orlek2_js_set_speed(index); }
void FocusControl(std::string_view id) { orlek2_js_focus(std::string(id).c_str()); }
void SetControlName(std::string_view id, std::string_view name) {
    orlek2_js_control_name(std::string(id).c_str(), std::string(name).c_str());
}
void SetDescription(std::string_view id, std::string_view text) {
    orlek2_js_description(std::string(id).c_str(), std::string(text).c_str());
}
void Announce(std::string_view text) { orlek2_js_announce(std::string(text).c_str()); }
void SetStatusLine(std::string_view notice, std::string_view state, std::string_view time, std::string_view file) {
    orlek2_js_status_line(std::string(notice).c_str(), std::string(state).c_str(), std::string(time).c_str(),
                          std::string(file).c_str());
}
void MarkField(int textNo, bool marked) { orlek2_js_mark_field(textNo, marked ? 1 : 0); }
void ShowTask(const std::string& json) { orlek2_js_show_task(json.c_str()); }
std::string PageLanguage() { return Take(orlek2_js_language()); }
void SetRunDepth(int depth) { orlek2_js_run_depth(depth); }
void SetClosed() { orlek2_js_closed(); }

void PutPicture(int pictureNo, const std::uint8_t* rgba, int width, int height) {
    orlek2_js_put_picture(pictureNo, rgba, width, height);
}

void ShowMessageBox(std::string_view text) { orlek2_js_message_box(std::string(text).c_str()); }
void ShowAbout() { orlek2_js_about(); }
// The contents go over as a pointer and a length, without a terminator, so zero bytes are allowed.
// The length crosses as an int, so the size has to fit one.
void Download(std::string_view fileName, std::string_view mimeType, std::string_view bytes) {
    orlek2_js_download(std::string(fileName).c_str(), std::string(mimeType).c_str(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}
void DownloadPictures(std::string_view base) { orlek2_js_download_pictures(std::string(base).c_str()); }
void ShowLink(std::string_view url) { orlek2_js_show_link(std::string(url).c_str()); }

std::string Translate(const char* context, const char* source) {
    return Take(orlek2_js_translate(context, source));
}
std::string PageAddress() { return Take(orlek2_js_address()); }

std::vector<std::pair<std::string, std::string>> LinkParameters() {
    std::vector<std::pair<std::string, std::string>> out;
    const int n = orlek2_js_link_count();
    // The two parts may be fetched in either order, as C++ leaves it open; that doesn't matter,
    // because each call names the part it wants.
    for (int i = 0; i < n; ++i) out.emplace_back(Take(orlek2_js_link_part(i, 0)), Take(orlek2_js_link_part(i, 1)));
    return out;
}

bool SavedContrast() { return orlek2_js_saved_contrast() != 0; }
bool DrawAtOnce() { return orlek2_js_draw_at_once() != 0; }

// The contents cross as a zero-terminated string, so an example has to be text without zero bytes.
std::vector<std::pair<std::string, std::string>> Examples() {
    std::vector<std::pair<std::string, std::string>> out;
    const int n = orlek2_js_example_count();
    for (int i = 0; i < n; ++i)
        out.emplace_back(Take(orlek2_js_example_part(i, 0)), Take(orlek2_js_example_part(i, 1)));
    return out;
}

// Joins the titles for the page to split again: "A" and "B" go over as "A", a line break, "B". The
// position in the list is what ties a title to its example.
void SetExampleTitles(const std::vector<std::string>& titles) {
    std::string packed;
    for (const std::string& title : titles) {
        if (!packed.empty()) packed += '\n';
        packed += title;
    }
    orlek2_js_example_titles(packed.c_str());
}

}  // namespace orlek2::web
