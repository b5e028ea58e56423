// The preference store's file: any bytes must either read as values or be refused, without a fault; values
// that were read must come back unchanged from the bytes the store writes for them.

#include "FuzzSupport.h"

#include "PreferenceStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<PreferenceValues> values = parsePreferenceFile(bytes);
    if (!values)
        return 0;
    bool exact = true;
    for (auto it = values->cbegin(); it != values->cend(); ++it) {
        FUZZ_CHECK(it->isString() || it->isBool() || it->isDouble());
        exact = exact && !fuzzsupport::holdsByteOrderMark(it.key())
            && !fuzzsupport::holdsByteOrderMark(it->toString());
    }
    if (!exact)
        return 0;

    const QByteArray written = preferenceFileBytes(*values);
    const std::optional<PreferenceValues> reread = parsePreferenceFile(written);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(*reread == *values);
    FUZZ_CHECK(preferenceFileBytes(*reread) == written);
    return 0;
}
