// The settings record as stored under "settings": any text must load to some record without a fault, and
// the record saved again must load back unchanged.

#include "FuzzSupport.h"

#include "AppSettings.h"
#include "PreferenceStore.h"

#include <cstddef>
#include <cstdint>

namespace {

// A store that is never opened: values live in memory only, nothing is read from or written to its file.
PreferenceStore *store = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::setUp();
    store = new PreferenceStore(QStringLiteral("/nonexistent/orlisk-fuzz/preferences.json"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    store->setString(QStringLiteral("settings"), text);
    const AppSettings loaded = loadSettings(*store);

    saveSettings(*store, loaded);
    const std::optional<QString> saved = store->getString(QStringLiteral("settings"));
    FUZZ_CHECK(saved.has_value());
    FUZZ_CHECK(loadSettings(*store) == loaded);
    return 0;
}
