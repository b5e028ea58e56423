// The thoughts as stored under "thoughts". Any text must read as thoughts (or none) without a fault; every
// thought read has a time that labels; written again, the thoughts read back the same and whole (their
// times as the same local reading), and a second writing changes nothing more. Cutting any text to the
// kept length never splits a character.

#include "FuzzSupport.h"

#include "SessionRecord.h"
#include "Thought.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const ThoughtsRead read = thoughtsFromJson(QStringView(text));

    const LocalTime now{QDateTime(QDate(2026, 3, 29), QTime(2, 30)), 0};
    for (const Thought &thought : read.thoughts) {
        FUZZ_CHECK(thought.at.time.isValid());
        const QString label = thoughtTimeLabel(thought.at, now);
        FUZZ_CHECK(label.size() >= 5 && label.size() <= 12);
        const QString kept = thoughtTextOf(thought.text);
        FUZZ_CHECK(kept.size() <= Thought::maxLength);
        FUZZ_CHECK(kept == kept.trimmed());
        if (!kept.isEmpty())
            FUZZ_CHECK(!(kept.back().isHighSurrogate() && thought.text.trimmed().size() > kept.size()
                         && thought.text.trimmed().at(kept.size()).isLowSurrogate()));
    }

    const QByteArray once = thoughtsToJson(read.thoughts);
    const ThoughtsRead reread = thoughtsFromJson(QString::fromUtf8(once));
    FUZZ_CHECK(!reread.unreadable);
    FUZZ_CHECK(reread.thoughts.size() == read.thoughts.size());
    const bool exact = std::none_of(read.thoughts.cbegin(), read.thoughts.cend(), [](const Thought &t) {
        return fuzzsupport::holdsByteOrderMark(t.id) || fuzzsupport::holdsByteOrderMark(t.text);
    });
    if (exact) {
        // Times are kept as local readings without an offset: a time given with an offset that falls in
        // the second pass of the hour an autumn change of the clocks repeats comes back as the first pass.
        // The reading itself — what the list shows and the file holds — comes back exactly.
        for (qsizetype i = 0; i < read.thoughts.size(); ++i) {
            const Thought &before = read.thoughts.at(i);
            const Thought &after = reread.thoughts.at(i);
            FUZZ_CHECK(after.id == before.id && after.text == before.text);
            FUZZ_CHECK(formatLocalTime(after.at) == formatLocalTime(before.at));
        }
        FUZZ_CHECK(thoughtsToJson(reread.thoughts) == once);
    }
    return 0;
}
