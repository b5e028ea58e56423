<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AboutLinks</name>
    <message>
        <source> · fastest reply</source>
        <comment>after the maker&apos;s handle on the WhatsApp row</comment>
        <translation> · أسرع رد</translation>
    </message>
    <message>
        <source>I use Orlisk Focus to stay focused — timed work sessions, breaks and honest stats. Try it:</source>
        <comment>the recommendation shared with someone; the program&apos;s address follows on the next line</comment>
        <translation>بستخدم أورليسك فوكس للتركيز — جلسات شغل وراحات وإحصائيات. جرّبه:</translation>
    </message>
    <message>
        <source>Support request</source>
        <comment>the subject of a mail to support, after the program&apos;s tag</comment>
        <translation>استفسار</translation>
    </message>
</context>
<context>
    <name>AboutPanel</name>
    <message>
        <source>Problem reports</source>
        <translation>تقارير المشاكل</translation>
    </message>
    <message>
        <source>Our other apps</source>
        <translation>منتجاتنا الأخرى</translation>
    </message>
    <message>
        <source>Every Orlisk app in one place</source>
        <translation>كل تطبيقات أورليسك في مكان واحد</translation>
    </message>
    <message>
        <source>Share the app</source>
        <translation>شارك التطبيق</translation>
    </message>
    <message>
        <source>Enjoying Orlisk Focus?</source>
        <translation>عجبك أورليسك فوكس؟</translation>
    </message>
    <message>
        <source>Send it to someone who could use it</source>
        <translation>ابعته لحد ممكن يستفيد بيه</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>قانوني</translation>
    </message>
</context>
<context>
    <name>AlarmTonePicker</name>
    <message>
        <source>Alarm Tone</source>
        <translation>نبرة التنبيه</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>رنين</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>رقمي</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>نبضة</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>ماريمبا</translation>
    </message>
    <message>
        <source>Zen</source>
        <translation>زِن</translation>
    </message>
</context>
<context>
    <name>AppStartup</name>
    <message>
        <source>Orlisk Focus is already running with the same data, but it did not answer. Close the Orlisk Focus window that is open and start it again.</source>
        <translation>أورليسك فوكس شغّال بالفعل على نفس البيانات، بس ما ردّش. اقفل شباك أورليسك فوكس المفتوح وشغّله تاني.</translation>
    </message>
    <message>
        <source>Orlisk Focus cannot start because it cannot lock its data folder (%1).</source>
        <translation>أورليسك فوكس مش قادر يشتغل لإنه مش قادر يقفل فولدر البيانات بتاعه (%1).</translation>
    </message>
</context>
<context>
    <name>AwarenessPicker</name>
    <message>
        <source>Gentle chime every</source>
        <translation>رنّة هادئة كل</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استمع</translation>
    </message>
    <message>
        <source>A soft sound while you work, so hours do not slip by unnoticed. It never stops the session.</source>
        <translation>صوت خفيف أثناء العمل حتى لا تمرّ الساعات دون أن تشعر. لا يوقف الجلسة أبداً.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>AwayBar</name>
    <message>
        <source>You were away %1</source>
        <extracomment>On the timer page, after the user came back to the machine; %1 is a number of minutes (&quot;12 min&quot;).</extracomment>
        <translation>كنت بعيد %1</translation>
    </message>
    <message>
        <source>Paused while you were away</source>
        <translation>اتوقف مؤقتاً وانت بعيد</translation>
    </message>
    <message>
        <source>Your computer slept for %1. The session paused before it, so the sleep isn&apos;t counted.</source>
        <extracomment>%1 is how long the machine slept (&quot;40 min&quot;).</extracomment>
        <translation>الكمبيوتر نام %1. الجلسة وقفت قبلها، فالنوم مش محسوب.</translation>
    </message>
    <message>
        <source>Your computer slept for %1. The countdown stood still meanwhile.</source>
        <translation>الكمبيوتر نام %1. العد التنازلي كان واقف طول الوقت ده.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>خليه</translation>
    </message>
    <message>
        <source>Don&apos;t count it</source>
        <translation>ما تحسبوش</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Closes the note on the timer page.</extracomment>
        <translation>حسناً</translation>
    </message>
</context>
<context>
    <name>AwayPicker</name>
    <message>
        <source>Keep counting</source>
        <translation>كمّل العد</translation>
    </message>
    <message>
        <source>Ask when I&apos;m back</source>
        <translation>اسألني لما أرجع</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>A locked screen counts as away at once. Breaks are never paused or asked about.</source>
        <translation>قفل الشاشة بيتحسب غياب على طول. الراحات عمرها ما بتتوقف ولا بنسأل عنها.</translation>
    </message>
    <message>
        <source>after %1 idle</source>
        <extracomment>The idle time after which the user counts as away; %1 is a number of minutes (&quot;5 min&quot;).</extracomment>
        <translation>بعد %1 من غير نشاط</translation>
    </message>
</context>
<context>
    <name>CaptureBox</name>
    <message>
        <source>Jot a thought</source>
        <translation>دوّن خاطرة</translation>
    </message>
    <message>
        <source>This thought could not be kept. Try again from the window.</source>
        <translation>ماقدرناش نحفظ الخاطرة دي. جرّب تاني من الشباك.</translation>
    </message>
    <message>
        <source>What came to mind? Write it down and get back to work.</source>
        <translation>ماذا خطر لك؟ اكتبه وعُد إلى عملك.</translation>
    </message>
</context>
<context>
    <name>ClearAllDialog</name>
    <message>
        <source>Delete every thought in this list?</source>
        <translation>حذف كل الخواطر في هذه القائمة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>حذف الكل</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>Orlisk Focus</source>
        <translation>Orlisk Focus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Full window</source>
        <translation>الشباك الكامل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>WhatsApp</source>
        <translation>واتساب</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>تليجرام</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
</context>
<context>
    <name>ControlRow</name>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
</context>
<context>
    <name>CycleDots</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>DailyGoalCard</name>
    <message>
        <source>Daily Goal</source>
        <translation>الهدف اليومي</translation>
    </message>
    <message>
        <source>Goal reached! Great work today.</source>
        <translation>وصلت الهدف! عمل رائع اليوم.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DesktopSettings</name>
    <message>
        <source>Keep running in the tray when the window is closed</source>
        <translation>فضل شغّال في شريط المهام لما الشباك يتقفل</translation>
    </message>
    <message>
        <source>Your desktop shows no tray icons, so closing the window ends the program.</source>
        <translation>سطح المكتب عندك مابيعرضش أيقونات الشريط، فقفل الشباك بيقفل البرنامج.</translation>
    </message>
    <message>
        <source>Notify when a phase ends</source>
        <translation>نبّهني لما المرحلة تخلص</translation>
    </message>
    <message>
        <source>Bring the window forward when a phase ends</source>
        <translation>قدّم الشباك لما المرحلة تخلص</translation>
    </message>
    <message>
        <source>Start or pause from any program</source>
        <translation>ابدأ أو وقّف من أي برنامج</translation>
    </message>
    <message>
        <source>Jot a thought from any program</source>
        <translation>دوّن خاطرة من أي برنامج</translation>
    </message>
</context>
<context>
    <name>DisplaySection</name>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Your system asks for reduced motion.</source>
        <translation>نظامك طالب حركة أقل.</translation>
    </message>
    <message>
        <source>Every change is instant: no breathing, pulsing or easing.</source>
        <translation>كل تغيير بيحصل على طول: من غير تنفّس ولا نبض ولا تدرّج.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>On</source>
        <translation>شغّالة</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>الرسم</translation>
    </message>
    <message>
        <source>Drawn by the processor now.</source>
        <translation>الرسم دلوقتي بالمعالج.</translation>
    </message>
    <message>
        <source>Drawn by the graphics processor now.</source>
        <translation>الرسم دلوقتي بكارت الشاشة.</translation>
    </message>
    <message>
        <source>A change takes effect the next time Orlisk Focus starts.</source>
        <translation>التغيير هيشتغل أول ما أورليسك فوكس يفتح تاني.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>كارت الشاشة</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>المعالج</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Couldn&apos;t save your settings. They stay as you set them and will be saved with your next change.</source>
        <translation>ماقدرناش نحفظ إعداداتك. هتفضل زي ما ظبطتها وهتتحفظ مع أول تغيير جاي.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save this session: it is not in your statistics.</source>
        <translation>ماقدرناش نحفظ الجلسة دي: مش هتظهر في إحصائياتك.</translation>
    </message>
    <message>
        <source>Couldn&apos;t play the sound: the sound player didn&apos;t start.</source>
        <translation>ماقدرناش نشغّل الصوت: مشغّل الصوت مااشتغلش.</translation>
    </message>
    <message>
        <source>Couldn&apos;t play the sound: the sound player stopped with an error.</source>
        <translation>ماقدرناش نشغّل الصوت: مشغّل الصوت وقف بسبب خطأ.</translation>
    </message>
    <message>
        <source>Couldn&apos;t play the sound: its sound file couldn&apos;t be made.</source>
        <translation>ماقدرناش نشغّل الصوت: ماقدرناش نعمل ملف الصوت.</translation>
    </message>
    <message>
        <source>Some of your saved data couldn&apos;t be read, so it was left out. The file as it was is kept as %1.</source>
        <translation>جزء من بياناتك المحفوظة ماقدرناش نقراه، فسبناه على جنب. الملف زي ما كان محفوظ باسم %1.</translation>
    </message>
    <message>
        <source>Your saved data couldn&apos;t be read, so everything starts afresh. The file as it was is kept as %1.</source>
        <translation>ماقدرناش نقرا بياناتك المحفوظة، فكل حاجة هتبدأ من الأول. الملف زي ما كان محفوظ باسم %1.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export sessions</source>
        <translation>تصدير الجلسات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>CSV spreadsheet (*.csv)</source>
        <translation>جدول CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>FirstRunGuide</name>
    <message>
        <source>Work in sessions</source>
        <translation>اشتغل على جلسات</translation>
    </message>
    <message>
        <source>A focus session runs for a set time with nothing to decide in the middle of it. When it ends, you get a break — and then another session. That rhythm is the whole idea.</source>
        <translation>الجلسة بتمشي مدة محددة، ومفيش أي قرار محتاج تاخده وسطها. أول ما تخلص تاخد راحة، وبعدين جلسة تانية. الإيقاع ده هو الفكرة كلها.</translation>
    </message>
    <message>
        <source>Breaks are part of it</source>
        <translation>الراحات جزء من الشغل</translation>
    </message>
    <message>
        <source>Short breaks between sessions, and a long one after a few of them. You can change every duration in Settings — the defaults are a starting point, not a rule.</source>
        <translation>راحات قصيرة بين الجلسات، وراحة طويلة بعد كام واحدة. تقدر تغيّر كل المدد من الإعدادات — الأرقام الافتراضية نقطة بداية، مش قاعدة.</translation>
    </message>
    <message>
        <source>Hard to stop once you start?</source>
        <translation>صعب توقف لما تبدأ؟</translation>
    </message>
    <message>
        <source>Switch the timer to Open session: it counts up and never tells you to stop. A gentle chime can remind you how long it has been, and &quot;Jot a thought&quot; keeps a passing idea for later without breaking your focus.</source>
        <translation>حوّل المؤقت لـ&quot;جلسة مفتوحة&quot;: بيعدّ لفوق ومش هيقولك تقوم أبداً. رنّة هادية تقدر تفكّرك قد إيه عدّى، و&quot;دوّن خاطرة&quot; بتحفظ أي فكرة تيجي في بالك لبعدين من غير ما تقطع تركيزك.</translation>
    </message>
    <message>
        <source>It keeps counting behind other windows</source>
        <translation>بيفضل بيعد ورا أي نافذة تانية</translation>
    </message>
    <message>
        <source>A timer you have to keep looking at is not much of a timer. Minimise this window and the session carries on; the alarm brings it back when the time is up. Settings can also start it with Windows, so a work day begins with the timer already there.</source>
        <translation>تايمر لازم تفضل باصص له مش تايمر. صغّر النافذة والجلسة هتكمل عادي، والتنبيه هيرجّعها لما الوقت يخلص. ومن الإعدادات تقدر تخليه يفتح مع ويندوز، فيوم الشغل يبدأ والتايمر جاهز.</translation>
    </message>
    <message>
        <source>Honest numbers</source>
        <translation>أرقام صادقة</translation>
    </message>
    <message>
        <source>Stats count the sessions you actually finished, against a daily goal you set. Everything stays on this computer — there is no account and nothing is uploaded.</source>
        <translation>الإحصائيات بتعد الجلسات اللي خلّصتها فعلاً، مقابل هدف يومي إنت بتحدده. كل حاجة بتفضل على الجهاز ده — مفيش حساب ومفيش حاجة بتترفع لحد.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطّي</translation>
    </message>
    <message>
        <source>Start focusing</source>
        <translation>يلا نبدأ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>HistoryDayList</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No sessions on this day.</source>
        <translation>مفيش جلسات في اليوم ده.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete the session %1</source>
        <translation>حذف الجلسة %1</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Could not export to %1: not a file on this computer.</source>
        <translation>تعذّر التصدير إلى %1: ده مش ملف على الجهاز ده.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2</source>
        <translation>تعذّر التصدير إلى %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>تم التصدير إلى %1</translation>
    </message>
</context>
<context>
    <name>HistoryMap</name>
    <message>
        <source>Last 13 weeks</source>
        <translation>آخر 13 أسبوع</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1 %2 %3</source>
        <comment>a day of the history map: short weekday, day of the month, short month</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 · no data</source>
        <comment>a day older than the log keeps</comment>
        <translation>%1 · مفيش بيانات</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <comment>a day of the history map: date, hours, sessions</comment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · best %2</source>
        <comment>the current streak, then the longest in the log</comment>
        <translation>%1 · الأفضل %2</translation>
    </message>
    <message numerus="yes">
        <source>Streak: %n day(s)</source>
        <comment>days in a row with at least one session</comment>
        <translation>
            <numerusform>أيام متتالية: %n يوم</numerusform>
            <numerusform>أيام متتالية: يوم واحد</numerusform>
            <numerusform>أيام متتالية: يومان</numerusform>
            <numerusform>أيام متتالية: %n أيام</numerusform>
            <numerusform>أيام متتالية: %n يوم</numerusform>
            <numerusform>أيام متتالية: %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1–%2 · %3</source>
        <comment>a session&apos;s start and end times, then its minutes</comment>
        <translation>%1–%2 · %3</translation>
    </message>
    <message>
        <source>That session is no longer in the log.</source>
        <translation>الجلسة دي مبقتش في السجل.</translation>
    </message>
    <message>
        <source>The deletion could not be saved.</source>
        <translation>تعذّر حفظ الحذف.</translation>
    </message>
    <message>
        <source>Session deleted</source>
        <translation>تم حذف الجلسة</translation>
    </message>
    <message>
        <source>The session could not be restored.</source>
        <translation>تعذّر استرجاع الجلسة.</translation>
    </message>
    <message>
        <source>Session restored</source>
        <translation>تم استرجاع الجلسة</translation>
    </message>
</context>
<context>
    <name>HistorySection</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>LAST 13 WEEKS</source>
        <translation>آخر 13 أسبوع</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>More</source>
        <translation>أكثر</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Timer</source>
        <translation>التايمر</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>إحصائيات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Saved. Back to work.</source>
        <translation>تم الحفظ. عُد إلى عملك.</translation>
    </message>
</context>
<context>
    <name>JotSheet</name>
    <message>
        <source>What came to mind? Write it down and get back to work.</source>
        <translation>ماذا خطر لك؟ اكتبه وعُد إلى عملك.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>JustFiveButton</name>
    <message>
        <source>Just 5 minutes</source>
        <translation>خمس دقائق فقط</translation>
    </message>
</context>
<context>
    <name>LegalLinks</name>
    <message>
        <source>Terms</source>
        <translation>الشروط</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
</context>
<context>
    <name>LocalizedText</name>
    <message>
        <source>Orlisk Focus</source>
        <comment>the product name</comment>
        <translation>أورليسك فوكس</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>a number of minutes</comment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>0 sessions</source>
        <comment>no work sessions</comment>
        <translation>0 جلسة</translation>
    </message>
    <message numerus="yes">
        <source>%n session(s)</source>
        <comment>a number of work sessions</comment>
        <translation>
            <numerusform>%n جلسة</numerusform>
            <numerusform>جلسة واحدة</numerusform>
            <numerusform>جلستان</numerusform>
            <numerusform>%n جلسات</numerusform>
            <numerusform>%n جلسة</numerusform>
            <numerusform>%n جلسة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>hours with one decimal</comment>
        <translation>%1 س</translation>
    </message>
</context>
<context>
    <name>ModeSwitch</name>
    <message>
        <source>Pause the timer first.</source>
        <translation>أوقف المؤقت أولاً.</translation>
    </message>
    <message>
        <source>Finish the open session first.</source>
        <translation>أنهِ الجلسة المفتوحة أولاً.</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>جلسة مفتوحة</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>بومودورو</translation>
    </message>
</context>
<context>
    <name>PhaseEndPage</name>
    <message>
        <source>Long Break Time!</source>
        <translation>وقت الراحة الطويلة!</translation>
    </message>
    <message>
        <source>Take a Break!</source>
        <translation>خذ راحة!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>عودة للعمل!</translation>
    </message>
    <message>
        <source>Excellent work! Enjoy a well-deserved rest.</source>
        <translation>عمل ممتاز! استمتع بالراحة.</translation>
    </message>
    <message>
        <source>Great session! Stand up and stretch.</source>
        <translation>جلسة رائعة! قم وتمدد.</translation>
    </message>
    <message>
        <source>Break is over. Time to focus again.</source>
        <translation>انتهت راحتك. حان وقت التركيز.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Starts by itself in %1 s</source>
        <extracomment>the seconds until the next phase starts by itself</extracomment>
        <translation>يبدأ تلقائياً بعد %1 ث</translation>
    </message>
</context>
<context>
    <name>PlayPauseButton</name>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
</context>
<context>
    <name>ProblemReports</name>
    <message numerus="yes">
        <source>%n problem(s) recorded</source>
        <comment>the number of entries in the crash log</comment>
        <translation>
            <numerusform>%n مشكلة متسجّلة</numerusform>
            <numerusform>مشكلة واحدة متسجّلة</numerusform>
            <numerusform>مشكلتان متسجّلتان</numerusform>
            <numerusform>%n مشاكل متسجّلة</numerusform>
            <numerusform>%n مشكلة متسجّلة</numerusform>
            <numerusform>%n مشكلة متسجّلة</numerusform>
        </translation>
    </message>
    <message>
        <source>Crash report</source>
        <translation>تقرير عطل</translation>
    </message>
    <message>
        <source>The report is too long for a mail link, so the mail holds the newest entries. The full report is on the clipboard, ready to paste.</source>
        <translation>التقرير أطول من لينك الإيميل، فالإيميل فيه أحدث المشاكل بس. التقرير كامل متنسخ عندك وجاهز تلزقه.</translation>
    </message>
</context>
<context>
    <name>ProblemReportsCard</name>
    <message>
        <source>Technical details only — no personal data. Nothing is sent unless you send it.</source>
        <translation>تفاصيل تقنية بس — مفيش أي بيانات شخصية. مش بيتبعت أي حاجة غير لما إنت تبعتها.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>امسحها</translation>
    </message>
    <message>
        <source>Send to us</source>
        <translation>ابعتها لنا</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>شمال</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>فوق</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>تحت</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>SessionsExplanationDialog</name>
    <message>
        <source>Sessions Before Long Break</source>
        <translation>جلسات قبل الراحة الطويلة</translation>
    </message>
    <message>
        <source>This is how many work sessions you complete before taking a long break instead of the usual short one. Set to 4, for example: you get a short break after each session, and a long one after the 4th.

Why it matters: focus naturally fades the longer you work, and short breaks alone aren&apos;t enough to recharge over a long day. A longer break — a real walk, a proper meal — gives your mind and body time to actually recover, cutting mental fatigue and helping you stay productive without burning out.</source>
        <translation>ده عدد جلسات العمل اللي تخلّصها قبل ما تاخد راحة طويلة بدل الراحة القصيرة المعتادة. مثلاً لو الرقم 4: هتاخد راحة قصيرة بعد كل جلسة، وراحة طويلة بعد رابع جلسة.

ليه ده مهم: التركيز بيقل تدريجيًا كل ما تفضل شغال، والراحات القصيرة لوحدها مش كفاية تجدد نشاطك على مدار يوم طويل. الراحة الطويلة — مشي حقيقي، أكلة كاملة — بتدي عقلك وجسمك وقت يرتاحوا فيه فعلاً، فتقلل الإجهاد الذهني وتخليك محافظ على إنتاجيتك من غير ما تحترق.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>تمام</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Timer Durations</source>
        <translation>مدد التايمر</translation>
    </message>
    <message>
        <source>Work Session</source>
        <translation>جلسة العمل</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>الراحة القصيرة</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>الراحة الطويلة</translation>
    </message>
    <message>
        <source>Sessions Before Long Break</source>
        <translation>جلسات قبل الراحة الطويلة</translation>
    </message>
    <message>
        <source>About this setting</source>
        <translation>عن الإعداد ده</translation>
    </message>
    <message>
        <source>Daily Goal</source>
        <translation>الهدف اليومي</translation>
    </message>
    <message>
        <source>Work Hours Goal</source>
        <translation>هدف ساعات العمل</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Enable Sound Alert</source>
        <translation>تفعيل تنبيه الصوت</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Gentle endings</source>
        <translation>نهايات هادئة</translation>
    </message>
    <message>
        <source>A soft chime one minute before a session or break ends, then an alarm that rises slowly instead of starting loud.</source>
        <translation>رنّة خفيفة قبل نهاية الجلسة أو الاستراحة بدقيقة، ثم منبّه يرتفع صوته تدريجياً بدلاً من أن يبدأ عالياً.</translation>
    </message>
    <message>
        <source>Time awareness</source>
        <translation>الإحساس بالوقت</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>البدء التلقائي</translation>
    </message>
    <message>
        <source>Auto Start Breaks</source>
        <translation>بدء الراحات تلقائياً</translation>
    </message>
    <message>
        <source>Auto Start Work Sessions</source>
        <translation>بدء جلسات العمل تلقائياً</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Launch at Windows Startup</source>
        <translation>التشغيل عند بدء ويندوز</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>التشغيل مع بدء الجهاز</translation>
    </message>
    <message>
        <source>When I&apos;m away during a session</source>
        <translation>لما أبعد أثناء الجلسة</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share the app</source>
        <translation>شارك التطبيق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>إيميل</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>اتنسخ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
</context>
<context>
    <name>ShortcutSetting</name>
    <message>
        <source>Your desktop doesn&apos;t let programs take keys while another program has the focus.</source>
        <translation>سطح المكتب عندك مابيسمحش للبرامج تاخد المفاتيح وبرنامج تاني شغّال قدّامك.</translation>
    </message>
    <message>
        <source>Not available on this system.</source>
        <translation>مش متاح على النظام ده.</translation>
    </message>
    <message>
        <source>Press the new combination with Ctrl or Alt. Backspace turns it off, Escape keeps it.</source>
        <translation>دوس الاختصار الجديد مع Ctrl أو Alt. Backspace يلغيه، وEscape يسيبه زي ما هو.</translation>
    </message>
    <message>
        <source>In use by another program</source>
        <translation>مستخدم في برنامج تاني</translation>
    </message>
    <message>
        <source>This key cannot be a shortcut.</source>
        <translation>المفتاح ده مينفعش يبقى اختصار.</translation>
    </message>
    <message>
        <source>The system refused this shortcut.</source>
        <translation>النظام رفض الاختصار ده.</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>دوس المفاتيح…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>مقفول</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Start or pause the timer</source>
        <translation>تشغيل التايمر أو إيقافه مؤقتاً</translation>
    </message>
    <message>
        <source>Skip to the next phase</source>
        <translation>تخطّي للمرحلة اللي بعدها</translation>
    </message>
    <message>
        <source>Reset the phase</source>
        <translation>إعادة ضبط المرحلة</translation>
    </message>
    <message>
        <source>Finish the open session</source>
        <translation>إنهاء الجلسة المفتوحة</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>بومودورو</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>جلسة مفتوحة</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Start the next phase when one has ended; press the focused button</source>
        <translation>ابدأ المرحلة اللي بعدها لما مرحلة تخلص، أو اضغط الزرار المحدد</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Dismiss the ended phase; close a dialog</source>
        <translation>تجاهل المرحلة اللي خلصت، أو اقفل النافذة</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>التايمر</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>إحصائيات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Move to the next control</source>
        <translation>الانتقال للعنصر اللي بعده</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>القائمة دي</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>The timer&apos;s keys work on the timer page, except while you type in a text field.</source>
        <translation>مفاتيح التايمر بتشتغل في صفحة التايمر، إلا وانت بتكتب في خانة نص.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Jot a thought</source>
        <translation>دوّن خاطرة</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the thought whose button has the focus, in Thoughts for later</source>
        <translation>حذف الخاطرة التي عليها التركيز، في خواطر لوقت لاحق</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Orlisk Focus can&apos;t read its preferences file, so it can&apos;t start. Nothing has been changed. Check that the file can be read, then start the program again.</source>
        <translation>أورليسك فوكس مش قادر يقرا ملف الإعدادات بتاعه، فمش هيقدر يشتغل. ماتغيّرش أي حاجة. اتأكد إن الملف ممكن يتقري، وبعدين شغّل البرنامج تاني.</translation>
    </message>
    <message>
        <source>Orlisk Focus can&apos;t create or write to its data folder, so it can&apos;t keep your settings or sessions. Check that the folder can be written to, then start the program again.</source>
        <translation>أورليسك فوكس مش قادر يعمل فولدر البيانات بتاعه أو يكتب فيه، فمش هيقدر يحفظ إعداداتك ولا جلساتك. اتأكد إن الفولدر ممكن يتكتب فيه، وبعدين شغّل البرنامج تاني.</translation>
    </message>
</context>
<context>
    <name>StartupFailureWindow</name>
    <message>
        <source>Orlisk Focus can&apos;t start</source>
        <translation>أورليسك فوكس مش قادر يشتغل</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>افتح الفولدر</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>StatCard</name>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2، %3</translation>
    </message>
</context>
<context>
    <name>StatsScreen</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصائيات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>تم الإنجاز!</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>آخر ٧ أيام</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <source>%1h / day</source>
        <comment>the daily goal in whole hours</comment>
        <translation>%1 س / يوم</translation>
    </message>
    <message>
        <source>%1 h left</source>
        <comment>hours still missing to the daily goal</comment>
        <translation>%1 س متبقية</translation>
    </message>
    <message>
        <source>%1 / %2h</source>
        <comment>hours done today / the daily goal in hours</comment>
        <translation>%1 / %2 س</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>whole hours on the chart&apos;s axis</comment>
        <translation>%1 س</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>5 minutes done ✓ Keep going if it feels right.</source>
        <translation>مرّت خمس دقائق ✓ أكمل إن شعرت بذلك.</translation>
    </message>
    <message>
        <source>Counts up and never tells you to stop.</source>
        <translation>يعدّ تصاعدياً ولا يطلب منك التوقف أبداً.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions done</source>
        <translation>خلصت %1 من %2 جلسات</translation>
    </message>
</context>
<context>
    <name>SystemTrayMenuIcon</name>
    <message>
        <source>Skip</source>
        <translation>تخطّي</translation>
    </message>
    <message>
        <source>Jot a thought</source>
        <translation>دوّن خاطرة</translation>
    </message>
    <message>
        <source>Full window</source>
        <translation>الشباك الكامل</translation>
    </message>
    <message>
        <source>Compact window</source>
        <translation>شباك صغير</translation>
    </message>
    <message>
        <source>Show Orlisk Focus</source>
        <translation>اعرض أورليسك فوكس</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>غامق</translation>
    </message>
</context>
<context>
    <name>ThoughtCard</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ThoughtList</name>
    <message>
        <source>Couldn&apos;t save your thoughts. They stay here until you close the program.</source>
        <translation>تعذّر حفظ خواطرك. ستبقى هنا حتى تغلق البرنامج.</translation>
    </message>
</context>
<context>
    <name>ThoughtsPage</name>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>تم الحذف</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Thoughts for later</source>
        <translation>خواطر لوقت لاحق</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Nothing here yet. What you jot during a session waits here until you are done.</source>
        <translation>لا شيء هنا بعد. ما تدوّنه أثناء الجلسة ينتظرك هنا حتى تنتهي.</translation>
    </message>
    <message>
        <source>Jot a thought</source>
        <translation>دوّن خاطرة</translation>
    </message>
</context>
<context>
    <name>ThoughtsRow</name>
    <message>
        <source>Jot a thought</source>
        <translation>دوّن خاطرة</translation>
    </message>
    <message>
        <source>Thoughts for later</source>
        <translation>خواطر لوقت لاحق</translation>
    </message>
</context>
<context>
    <name>TimerFormat</name>
    <message>
        <source>%1h %2min</source>
        <extracomment>hours and minutes of today&apos;s work</extracomment>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>+%1 of focus</source>
        <translation>+%1 من التركيز</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>FOCUS</source>
        <translation>تركيز</translation>
    </message>
    <message>
        <source>LONG BREAK</source>
        <translation>راحة طويلة</translation>
    </message>
    <message>
        <source>SHORT BREAK</source>
        <translation>راحة قصيرة</translation>
    </message>
    <message>
        <source>WORK</source>
        <translation>عمل</translation>
    </message>
    <message>
        <source>Rest your eyes, stretch, drink some water.</source>
        <translation>أرِح عينيك، وتمدّد، واشرب بعض الماء.</translation>
    </message>
    <message>
        <source>Only 5 minutes. After that, keep going only if you want to.</source>
        <translation>خمس دقائق فقط. بعدها أكمل فقط إن أردت.</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>جلسة مفتوحة</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>راحة طويلة</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>راحة قصيرة</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>عمل</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n minutes so far</source>
        <translation>
            <numerusform>%1، %n دقيقة لحد دلوقتي</numerusform>
            <numerusform>%1، دقيقة واحدة لحد دلوقتي</numerusform>
            <numerusform>%1، دقيقتان لحد دلوقتي</numerusform>
            <numerusform>%1، %n دقائق لحد دلوقتي</numerusform>
            <numerusform>%1، %n دقيقة لحد دلوقتي</numerusform>
            <numerusform>%1، %n دقيقة لحد دلوقتي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n minutes left</source>
        <translation>
            <numerusform>%1، فاضل %n دقيقة</numerusform>
            <numerusform>%1، فاضل دقيقة واحدة</numerusform>
            <numerusform>%1، فاضل دقيقتان</numerusform>
            <numerusform>%1، فاضل %n دقائق</numerusform>
            <numerusform>%1، فاضل %n دقيقة</numerusform>
            <numerusform>%1، فاضل %n دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerScreen</name>
    <message>
        <source>Less than a minute, so nothing was saved.</source>
        <translation>أقل من دقيقة، لذلك لم يُحفظ شيء.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ToolTipBubble</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Long Break Time!</source>
        <translation>وقت الراحة الطويلة!</translation>
    </message>
    <message>
        <source>Take a Break!</source>
        <translation>خذ راحة!</translation>
    </message>
    <message>
        <source>Back to Work!</source>
        <translation>عودة للعمل!</translation>
    </message>
    <message>
        <source>Excellent work! Enjoy a well-deserved rest.</source>
        <translation>عمل ممتاز! استمتع بالراحة.</translation>
    </message>
    <message>
        <source>Great session! Stand up and stretch.</source>
        <translation>جلسة رائعة! قم وتمدد.</translation>
    </message>
    <message>
        <source>Break is over. Time to focus again.</source>
        <translation>انتهت راحتك. حان وقت التركيز.</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>جلسة مفتوحة</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>راحة طويلة</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>راحة قصيرة</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>عمل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <extracomment>the tray&apos;s tooltip in an open session: &quot;Open session · 47 min&quot;</extracomment>
        <translation>%1 · %2 د</translation>
    </message>
    <message>
        <source>%1 · %2 min left</source>
        <extracomment>the tray&apos;s tooltip in a countdown: &quot;Work · 12 min left&quot;</extracomment>
        <translation>%1 · فاضل %2 د</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Orlisk Focus is still running</source>
        <translation>أورليسك فوكس لسه شغّال</translation>
    </message>
    <message>
        <source>The timer goes on in the tray. Click its icon to bring the window back.</source>
        <translation>المؤقّت شغّال في شريط المهام. دوس على أيقونته عشان الشباك يرجع.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>The connection timed out. Try again.</source>
        <translation>الاتصال بطيء أو مقطوع، والتحميل وقف. جرّب تاني.</translation>
    </message>
    <message>
        <source>The file arrived incomplete, so we deleted it rather than install a broken copy. Try again.</source>
        <translation>الملف وصل ناقص، فمسحناه بدل ما نثبّت نسخة مكسورة. جرّب تاني.</translation>
    </message>
    <message>
        <source>The downloaded file did not match what we published, so we deleted it. Try again.</source>
        <translation>الملف اللي اتحمّل مش مطابق للي نشرناه، فمسحناه. جرّب تاني.</translation>
    </message>
    <message>
        <source>We cannot download this update in-app. Get it from the site.</source>
        <translation>مش قادرين نحمّل التحديث من جوّه التطبيق. حمّله من الموقع.</translation>
    </message>
    <message>
        <source>The downloaded file is not signed by us, so we deleted it. Get the update from the site.</source>
        <translation>الملف اللي اتحمّل مش موقّع مننا، فمسحناه. حمّل التحديث من الموقع.</translation>
    </message>
    <message>
        <source>The download did not finish. Try again, or get it from the site.</source>
        <translation>التحميل ما تمّش. تقدر تجرّب تاني أو تحمّل من الموقع.</translation>
    </message>
</context>
<context>
    <name>UpdatesGroup</name>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
</context>
<context>
    <name>UpdatesPanel</name>
    <message>
        <source>Version %1 is available</source>
        <extracomment>The version number takes the place of %1.</extracomment>
        <translation>فيه إصدار جديد: %1</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>الإصدار الحالي</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>التحميل فشل</translation>
    </message>
    <message>
        <source>Downloaded — tap install</source>
        <translation>التحديث اتحمّل — اضغط تثبيت</translation>
    </message>
    <message>
        <source>Downloading… %1%</source>
        <extracomment>%1 is the share downloaded, a whole number from 0 to 100, followed by the percent sign.</extracomment>
        <translation>بيحمّل… %1٪</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>بيحمّل…</translation>
    </message>
    <message>
        <source>You are up to date (%1)</source>
        <extracomment>%1 is the version the user runs.</extracomment>
        <translation>إنت على أحدث إصدار (%1)</translation>
    </message>
    <message>
        <source>You are on %1</source>
        <extracomment>%1 is the version the user runs.</extracomment>
        <translation>إنت على %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Download from the site</source>
        <translation>حمّل من الموقع</translation>
    </message>
</context>
<context>
    <name>WeekChartDay</name>
    <message>
        <source>%1: %2 h</source>
        <translation>%1: %2 س</translation>
    </message>
</context>
<context>
    <name>WellDoneDialog</name>
    <message>
        <source>Today so far: %1</source>
        <translation>مجموع اليوم: %1</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>أحسنت</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسناً</translation>
    </message>
</context>
</TS>
