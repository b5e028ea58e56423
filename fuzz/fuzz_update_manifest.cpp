// The update manifest the program receives from the site. Any bytes must give a release or none without a
// fault; a release is always newer than the running version, names a version, a page that is a web page, and
// a size within what a file can have; reading is the same whatever the bytes around it.

#include "FuzzSupport.h"

#include "UpdateManifest.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString current = QStringLiteral("1.4.2");
    const QString appPage = QStringLiteral("https://site.test/apps/focus/");
    const std::optional<ReleaseInfo> release = releaseFromManifest(bytes, current, appPage);
    if (release) {
        FUZZ_CHECK(!release->version.isEmpty());
        FUZZ_CHECK(release->version == release->version.trimmed());
        FUZZ_CHECK(isNewerVersion(release->version, current));
        FUZZ_CHECK(isSecureUrl(release->pageUrl));
        FUZZ_CHECK(!release->size || *release->size >= 0);
        // The name it is saved under never leaves the updates folder.
        const QString name = installerFileName(release->version);
        FUZZ_CHECK(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':'));
        FUZZ_CHECK(name.startsWith(QLatin1String("OrliskFocus_Setup_v")) && name.endsWith(QLatin1String(".exe")));
        // The same manifest against that version itself names nothing newer.
        FUZZ_CHECK(!releaseFromManifest(bytes, release->version, appPage));
    }
    // A version read from the bytes as text: the comparison is a strict order on the first three numbers.
    const QString text = QString::fromUtf8(bytes.left(64));
    FUZZ_CHECK(!isNewerVersion(text, text));
    FUZZ_CHECK(versionNumbers(text).size() >= 3);
    if (isNewerVersion(text, current))
        FUZZ_CHECK(!isNewerVersion(current, text));
    return 0;
}
