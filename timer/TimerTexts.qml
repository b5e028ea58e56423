import QtQuick
import Orlisk.Settings

// Every text of the timer screen, in the language `lang` (the AppLang index of `settings.lang`).
// Numbers inside texts are ASCII digits in every language.
QtObject {
    id: texts

    property int lang: 0

    function pick(arabic, english, french) {
        return LocalizedText.pick(texts.lang, arabic, english, french)
    }

    // Mode switch.
    readonly property string modePomodoro: pick("بومودورو", "Pomodoro", "Pomodoro")
    readonly property string modeOpen: pick("جلسة مفتوحة", "Open session", "Session libre")
    readonly property string pauseFirst: pick("أوقف المؤقت أولاً.", "Pause the timer first.",
                                              "Mettez d'abord le minuteur en pause.")
    readonly property string finishOpenFirst: pick("أنهِ الجلسة المفتوحة أولاً.", "Finish the open session first.",
                                                   "Terminez d'abord la session libre.")

    // Status line.
    readonly property string fiveMinutesDone: pick("مرّت خمس دقائق ✓ أكمل إن شعرت بذلك.",
                                                   "5 minutes done ✓ Keep going if it feels right.",
                                                   "5 minutes faites ✓ Continuez si ça vous va.")
    readonly property string openHint: pick("يعدّ تصاعدياً ولا يطلب منك التوقف أبداً.",
                                            "Counts up and never tells you to stop.",
                                            "Compte vers le haut et ne vous arrête jamais.")

    // Dial labels.
    readonly property string labelWork: pick("عمل", "WORK", "TRAVAIL")
    readonly property string labelShortBreak: pick("راحة قصيرة", "SHORT BREAK", "PAUSE COURTE")
    readonly property string labelLongBreak: pick("راحة طويلة", "LONG BREAK", "PAUSE LONGUE")
    readonly property string labelFocus: pick("تركيز", "FOCUS", "CONCENTRATION")

    // `phase` is a SessionType index: 2 or more the long break, 1 the short break, else work.
    function dialLabel(openSession, phase) {
        if (openSession)
            return labelFocus
        return phase >= 2 ? labelLongBreak : phase === 1 ? labelShortBreak : labelWork
    }

    readonly property string breakHint: pick("أرِح عينيك، وتمدّد، واشرب بعض الماء.",
                                             "Rest your eyes, stretch, drink some water.",
                                             "Reposez vos yeux, étirez-vous, buvez un peu d'eau.")

    // Control row: tooltips and accessible names of the icon buttons.
    readonly property string finish: pick("إنهاء", "Finish", "Terminer")
    readonly property string reset: pick("إعادة ضبط", "Reset", "Réinitialiser")
    readonly property string skip: pick("تخطي", "Skip", "Passer")
    readonly property string play: pick("ابدأ", "Start", "Démarrer")
    readonly property string pause: pick("إيقاف مؤقت", "Pause", "Pause")

    // "Just 5 minutes".
    readonly property string justFive: pick("خمس دقائق فقط", "Just 5 minutes", "5 minutes seulement")
    readonly property string justFiveSnack: pick("خمس دقائق فقط. بعدها أكمل فقط إن أردت.",
                                                 "Only 5 minutes. After that, keep going only if you want to.",
                                                 "Seulement 5 minutes. Ensuite, continuez seulement si vous le voulez.")
    readonly property string underAMinute: pick("أقل من دقيقة، لذلك لم يُحفظ شيء.",
                                                "Less than a minute, so nothing was saved.",
                                                "Moins d'une minute : rien n'a été enregistré.")

    // "Well done" dialog.
    readonly property string wellDone: pick("أحسنت", "Well done", "Bien joué")
    readonly property string ofFocus: pick(" من التركيز", " of focus", " de concentration")
    readonly property string todayPrefix: pick("مجموع اليوم: ", "Today so far: ", "Aujourd'hui : ")
    readonly property string ok: pick("حسناً", "OK", "OK")

    // "+", the minutes in this language, and the ending: "+25 min of focus".
    function focusGained(minutes) {
        return "+" + LocalizedText.minutesText(texts.lang, minutes) + ofFocus
    }

    // Today's total of M minutes: "45 min", "1h 5min" (English), "1 h 5 min" (French), "1 س 5 د" (Arabic).
    function todayText(minutes) {
        const m = Math.max(0, Math.floor(minutes))
        const h = Math.floor(m / 60)
        const r = m % 60
        if (h < 1)
            return pick(LocalizedText.minutesText(texts.lang, r), r + " min", r + " min")
        return pick(h + " س " + r + " د", h + "h " + r + "min", h + " h " + r + " min")
    }

    // End-of-phase page, by the phase that has just been loaded.
    function endTitle(phase) {
        if (phase >= 2)
            return pick("وقت الراحة الطويلة!", "Long Break Time!", "C'est l'heure de la longue pause !")
        if (phase === 1)
            return pick("خذ راحة!", "Take a Break!", "Faites une pause !")
        return pick("عودة للعمل!", "Back to Work!", "Au travail !")
    }
    function endLine(phase) {
        if (phase >= 2)
            return pick("عمل ممتاز! استمتع بالراحة.", "Excellent work! Enjoy a well-deserved rest.",
                        "Excellent travail ! Profitez d'un repos bien mérité.")
        if (phase === 1)
            return pick("جلسة رائعة! قم وتمدد.", "Great session! Stand up and stretch.",
                        "Belle session ! Levez-vous et étirez-vous.")
        return pick("انتهت راحتك. حان وقت التركيز.", "Break is over. Time to focus again.",
                    "La pause est finie. On se reconcentre.")
    }
    readonly property string start: pick("ابدأ", "Start", "Démarrer")
    readonly property string dismiss: pick("تجاهل", "Dismiss", "Ignorer")

    // The end page's countdown to a phase that starts by itself.
    function autoStartIn(seconds) {
        return pick("يبدأ تلقائياً بعد " + seconds + " ث", "Starts by itself in " + seconds + " s",
                    "Démarre tout seul dans " + seconds + " s")
    }
}
