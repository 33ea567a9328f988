#include "i18n/i18n.h"

namespace i18n {

// stub: no language tables yet; every key stands for itself.
namespace {
std::string g_setting = "auto";
std::string g_code = "en";
}  // namespace

const char* T(const char* key) { return key ? key : ""; }
void setLanguage(const std::string& code) { g_setting = code.empty() ? "auto" : code; }
const std::string& language() { return g_setting; }
const std::string& effectiveLanguage() { return g_code; }
bool rtl() { return false; }
char decimalSeparator() { return '.'; }

}  // namespace i18n
