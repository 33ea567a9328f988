// Translation engine: every text the player reads goes through T. The texts
// of all languages are constant tables compiled into the program (generated
// from src/i18n/lang at build time). Main thread only; languages() may be
// called from any thread.
#pragma once

#include <string>
#include <vector>

namespace i18n {

// One row of the language list, for the settings screen's picker.
struct Language {
    std::string code;  // such as "de" or "zh_TW"
    std::string name;  // the language's own name, UTF-8
    bool rtl = false;
};

// Text of a dotted key in the current language; the key pointer itself when
// it is missing, "" for null. The pointer stays valid for the whole run.
// Allocates nothing, except that the first call before any setLanguage
// selects "auto" first.
const char* T(const char* key);

// Stores the setting ("auto" for empty) and selects the language in use:
// "auto" reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG; anything that matches
// no language gives English.
void setLanguage(const std::string& code);
// The stored setting, as given.
const std::string& language();
// The code of the language in use ("en" before any setLanguage).
const std::string& effectiveLanguage();
// Written right to left; false before any setLanguage.
bool rtl();
// '.' or ',' for the language in use.
char decimalSeparator();
// All languages in table order, built on first use.
const std::vector<Language>& languages();

}  // namespace i18n
