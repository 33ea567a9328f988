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

// Translated text of a dotted key such as "menu.play". A missing key comes
// back as the same pointer, so it shows on screen as a clue; null gives "".
// A found text points into constant tables and is never freed.
// Allocates nothing, except that the first call before any setLanguage
// selects "auto" first.
const char* T(const char* key);

// Remembers the setting ("auto" when empty) and switches the texts to it:
// "auto" reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG; anything that matches
// no language gives English.
void setLanguage(const std::string& code);
// The stored setting, as given.
const std::string& language();
// Code of the language the texts come from; "en" until setLanguage.
const std::string& effectiveLanguage();
// Written right to left; false before any setLanguage.
bool rtl();
// '.' or ',' for the language in use.
char decimalSeparator();
// Every language in the picker's order; built once.
const std::vector<Language>& languages();

}  // namespace i18n
