/*
 * Keeps one boolean in the preference store. A value of the wrong type or a failed write ends as a
 * logged warning; neither is reported to the caller.
 */
#include "GuideFlag.h"

#include "GuideLog.h"
#include "PreferenceStore.h"

namespace GuideFlag {

bool seen(const PreferenceStore &store)
{
    try {
        return store.getBool(QString::fromLatin1(key)).value_or(false);
    } catch (const PreferenceTypeError &error) {
        qCWarning(lcGuide) << "reading whether the guide was seen:" << error.what();
        return false;
    }
}

void markSeen(PreferenceStore &store)
{
    store.setBool(QString::fromLatin1(key), true, [](bool ok) {
        if (!ok)
            qCWarning(lcGuide) << "storing that the guide was seen failed; it shows again at the next start";
    });
}

} // namespace GuideFlag
