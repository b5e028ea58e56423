pragma Singleton
import QtQuick
import Orlisk.Settings

// Every text of the settings screen, by role: [English, French, Arabic]. The language chips' labels are the
// same in every language and are not chosen.
QtObject {
    readonly property var table: ({
        title: ["Settings", "Paramètres", "الإعدادات"],
        timerDurations: ["Timer Durations", "Durées du minuteur", "مدد التايمر"],
        workSession: ["Work Session", "Session de travail", "جلسة العمل"],
        shortBreak: ["Short Break", "Pause courte", "الراحة القصيرة"],
        longBreak: ["Long Break", "Pause longue", "الراحة الطويلة"],
        sessionsBeforeLongBreak: ["Sessions Before Long Break", "Sessions avant la longue pause",
                                  "جلسات قبل الراحة الطويلة"],
        gotIt: ["Got it", "Compris", "تمام"],
        dailyGoal: ["Daily Goal", "Objectif quotidien", "الهدف اليومي"],
        workHoursGoal: ["Work Hours Goal", "Objectif d'heures de travail", "هدف ساعات العمل"],
        sound: ["Sound", "Son", "الصوت"],
        enableSound: ["Enable Sound Alert", "Activer l'alerte sonore", "تفعيل تنبيه الصوت"],
        volume: ["Volume", "Volume", "مستوى الصوت"],
        alarmTone: ["Alarm Tone", "Sonnerie", "نبرة التنبيه"],
        tone0: ["Chime", "Carillon", "رنين"],
        tone1: ["Digital", "Numérique", "رقمي"],
        tone2: ["Pulse", "Impulsion", "نبضة"],
        tone3: ["Marimba", "Marimba", "ماريمبا"],
        tone4: ["Zen", "Zen", "زِن"],
        gentleEndings: ["Gentle endings", "Fins en douceur", "نهايات هادئة"],
        gentleEndingsSubtitle: [
            "A soft chime one minute before a session or break ends, then an alarm that rises slowly instead of starting loud.",
            "Un carillon doux une minute avant la fin, puis une alarme qui monte lentement au lieu de démarrer fort.",
            "رنّة خفيفة قبل نهاية الجلسة أو الاستراحة بدقيقة، ثم منبّه يرتفع صوته تدريجياً بدلاً من أن يبدأ عالياً."
        ],
        timeAwareness: ["Time awareness", "Conscience du temps", "الإحساس بالوقت"],
        gentleChimeEvery: ["Gentle chime every", "Carillon doux toutes les", "رنّة هادئة كل"],
        gentleChimeExplanation: [
            "A soft sound while you work, so hours do not slip by unnoticed. It never stops the session.",
            "Un son léger pendant le travail, pour que les heures ne filent pas sans que vous le sentiez. La session continue.",
            "صوت خفيف أثناء العمل حتى لا تمرّ الساعات دون أن تشعر. لا يوقف الجلسة أبداً."
        ],
        listen: ["Listen", "Écouter", "استمع"],
        off: ["Off", "Désactivé", "إيقاف"],
        autoStart: ["Auto Start", "Démarrage auto", "البدء التلقائي"],
        autoStartBreaks: ["Auto Start Breaks", "Démarrer les pauses automatiquement", "بدء الراحات تلقائياً"],
        autoStartWork: ["Auto Start Work Sessions", "Démarrer les sessions automatiquement", "بدء جلسات العمل تلقائياً"],
        system: ["System", "Système", "النظام"],
        launchAtStartup: ["Launch at Windows Startup", "Lancer au démarrage de Windows", "التشغيل عند بدء ويندوز"],
        appearance: ["Appearance", "Apparence", "المظهر"],
        themeSystem: ["System", "Système", "النظام"],
        themeLight: ["Light", "Clair", "فاتح"],
        themeDark: ["Dark", "Sombre", "غامق"],
        language: ["Language", "Langue", "اللغة"],
        // Tooltip and accessible name of the info button beside a row that has an explanation.
        aboutThisSetting: ["About this setting", "À propos de ce réglage", "عن الإعداد ده"],
        sessionsExplanation: [
            "This is how many work sessions you complete before taking a long break instead of the usual short one. Set to 4, for example: you get a short break after each session, and a long one after the 4th.\n\nWhy it matters: focus naturally fades the longer you work, and short breaks alone aren't enough to recharge over a long day. A longer break — a real walk, a proper meal — gives your mind and body time to actually recover, cutting mental fatigue and helping you stay productive without burning out.",
            "C'est le nombre de sessions de travail à terminer avant de prendre une pause longue plutôt qu'une pause courte habituelle. Réglé sur 4, par exemple : une pause courte après chaque session, une longue après la 4e.\n\nPourquoi c'est important : la concentration diminue naturellement plus vous travaillez, et les pauses courtes seules ne suffisent pas sur une longue journée. Une pause plus longue — une vraie marche, un vrai repas — laisse à votre esprit et votre corps le temps de vraiment récupérer, ce qui réduit la fatigue mentale et évite l'épuisement.",
            "ده عدد جلسات العمل اللي تخلّصها قبل ما تاخد راحة طويلة بدل الراحة القصيرة المعتادة. مثلاً لو الرقم 4: هتاخد راحة قصيرة بعد كل جلسة، وراحة طويلة بعد رابع جلسة.\n\nليه ده مهم: التركيز بيقل تدريجيًا كل ما تفضل شغال، والراحات القصيرة لوحدها مش كفاية تجدد نشاطك على مدار يوم طويل. الراحة الطويلة — مشي حقيقي، أكلة كاملة — بتدي عقلك وجسمك وقت يرتاحوا فيه فعلاً، فتقلل الإجهاد الذهني وتخليك محافظ على إنتاجيتك من غير ما تحترق."
        ]
    })

    // The language chips, in the order of AppLang, each in its own language.
    readonly property var languageNames: ["English", "العربية", "Français"]

    // The text of `role` in language `lang` (AppLang index).
    function text(lang, role) {
        const variants = table[role]
        return LocalizedText.pick(lang, variants[2], variants[0], variants[1])
    }
}
