#include "i18n/i18n.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "i18n/i18n_data.h"

namespace i18n {

namespace {

std::string g_setting = "auto";
std::string g_code = "en";
const i18n_data::LangRow* g_lang = nullptr;

// Languages that write the decimal point; all others write the comma.
constexpr std::string_view kDot[] = {
    "en", "ja", "zh", "zh_TW", "ko", "th", "he", "hi", "ne", "bn", "ms", "tl", "sw", "ur", "am",
    "gu", "ha", "ig", "kn", "km", "lo", "ml", "mr", "my", "pa", "si", "ta", "te", "yo"};

const i18n_data::LangRow* findCode(std::string_view code) {
    for (const auto& row : i18n_data::LANGS) {
        if (code == row.code) return &row;
    }
    return nullptr;
}

const i18n_data::LangRow* english() {
    static const i18n_data::LangRow* const row = findCode("en");
    return row;
}

// The row for a setting or a locale value ("pt_BR.UTF-8", "sr@latin",
// "de-AT"), null when none fits. Case-sensitive on purpose: locale names are.
const i18n_data::LangRow* resolve(std::string s) {
    if (s.empty()) return nullptr;
    s = s.substr(0, s.find_first_of(".@"));
    for (char& c : s) {
        if (c == '-') c = '_';
    }
    // Hong Kong and Macau write traditional characters, like Taiwan.
    if (s == "zh_HK" || s == "zh_MO" || s.starts_with("zh_Hant")) s = "zh_TW";
    if (const auto* row = findCode(s)) return row;
    std::string base = s.substr(0, s.find('_'));
    if (base == "no" || base == "nn") base = "nb";
    if (base == "fil") base = "tl";
    return findCode(base);
}

// Only the first usable variable counts: a later one stands in for an unset
// earlier one, not for a language we have no texts for.
std::string localeFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v || std::strcmp(v, "C") == 0 || std::strcmp(v, "POSIX") == 0) continue;
        std::string value = v;
        return value.substr(0, value.find(':'));
    }
    return "en";
}

}  // namespace

const char* T(const char* key) {
    if (!key) return "";
    if (!g_lang) setLanguage("auto");
    int lo = 0;
    int hi = i18n_data::kKeyCount - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = std::strcmp(key, i18n_data::KEYS[mid]);
        if (c == 0) return g_lang->values[mid];
        if (c > 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return key;
}

void setLanguage(const std::string& code) {
    g_setting = code.empty() ? "auto" : code;
    const auto* row = resolve(g_setting == "auto" ? localeFromEnvironment() : g_setting);
    g_lang = row ? row : english();
    g_code = g_lang->code;
}

const std::string& language() { return g_setting; }

const std::string& effectiveLanguage() { return g_code; }

bool rtl() { return g_lang && g_lang->rtl; }

char decimalSeparator() {
    for (std::string_view code : kDot) {
        if (code == g_code) return '.';
    }
    return ',';
}

namespace {

std::vector<Language> buildLanguages() {
    std::vector<Language> list;
    list.reserve(i18n_data::kLangCount);
    for (const auto& row : i18n_data::LANGS) list.push_back({row.code, row.name, row.rtl});
    return list;
}

}  // namespace

const std::vector<Language>& languages() {
    static const std::vector<Language> list = buildLanguages();
    return list;
}

}  // namespace i18n
