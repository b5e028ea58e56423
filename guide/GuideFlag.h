#pragma once

#include <QString>

class PreferenceStore;

// Whether the first-run guide has been seen: the truth value under "seenGuide" in the preference store.
namespace GuideFlag {

inline constexpr char key[] = "seenGuide";

// True once the guide has been finished or skipped. A missing key, or a value of another type (which is
// logged), counts as not seen: the guide shows again.
[[nodiscard]] bool seen(const PreferenceStore &store);
// Stores that the guide has been seen; a write the disk refuses is logged, and the guide shows at the next
// start again.
void markSeen(PreferenceStore &store);

} // namespace GuideFlag
