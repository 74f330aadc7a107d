#include "platform/ini_file.h"

#include <system_error>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "base/diagnostic.h"

namespace velmira {

struct IniFile::Contents : CSimpleIniA {};

IniFile::IniFile(Path path) : mPath(std::move(path)), mpContents(std::make_unique<Contents>()) {
    mpContents->SetSpaces(false);
    // Like the profile calls: of a key given twice the first counts, and lines without "=" stay.
    mpContents->SetMultiKey(true);
    mpContents->SetAllowKeyOnly(true);
    std::error_code error;
    if (!std::filesystem::exists(mPath, error) && !error) return;
    const std::optional<Bytes> bytes = ReadWholeFile(mPath);
    mReadWhole = bytes && mpContents->LoadData(std::string(AsText(*bytes))) >= 0;
    if (!mReadWhole) mpContents->Reset();
}

IniFile::~IniFile() = default;

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
    const char* value = mpContents->GetValue(section.c_str(), key.c_str());
    if (!value) return std::nullopt;
    return value;
}

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    mpContents->SetValue(section.c_str(), key.c_str(), value.c_str(), nullptr,
                         /*a_bForceReplace=*/true);
}

bool IniFile::Save() const {
    if (!mReadWhole) {
        PrintDiagnostic("cannot read " + mPath.string() + " whole; left it as it is");
        return false;
    }
    std::string text;
    return mpContents->Save(text, /*a_bAddSignature=*/true) == SI_OK &&
           ReplaceFile(mPath, AsBytes(text));
}

}  // namespace velmira
