#pragma once

#include "SessionRecord.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class AwaySource;
class FocusTimer;
class SettingsController;

// What happens to the timer while the user is away, by the setting "When I'm away during a session":
// keep counting; ask when they are back whether the time away counts (the default); or pause at the moment
// they left. Only a running work phase or open session is concerned: a break is left alone (being away on
// a break is the point), and a stretch that ended while the user was away is not asked about (its record
// stays as it was).
//
// The timer page shows `notice`: the question (with "Keep it" and "Don't count it"), "Paused while you were
// away", or, once after the machine slept while the timer ran, how long it slept. A notice goes away on its
// own after `noticeLifetime`; the question then keeps the time counted.
class AwayWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    Q_PROPERTY(int notice READ noticeIndex NOTIFY noticeChanged)
    // Whole minutes of the absence the notice speaks of (the question, the pause).
    Q_PROPERTY(int awayMinutes READ awayMinutes NOTIFY noticeChanged)
    // Whole minutes the machine slept, for the sleep notice.
    Q_PROPERTY(int sleptMinutes READ sleptMinutes NOTIFY noticeChanged)
    // The sleep notice is about an open session (it was paused before the sleep) rather than a countdown.
    Q_PROPERTY(bool sleptInOpenSession READ sleptInOpenSession NOTIFY noticeChanged)

public:
    enum class Notice { none = 0, ask = 1, paused = 2, slept = 3 };
    // The notices as QML sees them: AwayWatch.None, AwayWatch.Ask ...
    enum NoticeQml { None = 0, Ask = 1, Paused = 2, Slept = 3 };
    Q_ENUM(NoticeQml)

    static constexpr std::chrono::milliseconds defaultNoticeLifetime = std::chrono::minutes(2);
    // Absences during which less than this was counted are not asked about.
    static constexpr int minimumAskedSeconds = 60;
    // Sleeps shorter than this are not told.
    static constexpr int minimumToldSleepSeconds = 60;

    // `source` may be null (nothing is ever noticed). The source, timer and controller must outlive the watch.
    AwayWatch(AwaySource *source, FocusTimer &timer, SettingsController &settings,
              std::chrono::milliseconds noticeLifetime = defaultNoticeLifetime, QObject *parent = nullptr);
    ~AwayWatch() override;

    [[nodiscard]] Notice notice() const { return m_notice; }
    [[nodiscard]] int noticeIndex() const { return int(m_notice); }
    [[nodiscard]] int awayMinutes() const { return m_awayMinutes; }
    [[nodiscard]] int sleptMinutes() const { return m_sleptMinutes; }
    [[nodiscard]] bool sleptInOpenSession() const { return m_sleptInOpenSession; }
    // The seconds "Don't count it" would take back; 0 without a question.
    [[nodiscard]] int askedSeconds() const { return m_notice == Notice::ask ? m_askedSeconds : 0; }

    // The question's answers: the time away stays counted, or is taken back from this stretch.
    Q_INVOKABLE void keepIt();
    Q_INVOKABLE void dontCountIt();
    // Closes whatever notice shows (the question keeps the time counted).
    Q_INVOKABLE void dismiss();

signals:
    void noticeChanged();

private:
    // Which stretch of work: a new phase, a phase end, a reset or a finished open session makes another.
    struct Stretch
    {
        bool openSession = false;
        SessionType phase = SessionType::work;
        std::optional<qint64> startedAtMicros;
        friend bool operator==(const Stretch &, const Stretch &) = default;
    };
    [[nodiscard]] Stretch currentStretch() const;
    [[nodiscard]] bool countingWork() const;

    void wentAway(int secondsAgo);
    void cameBack(int awaySeconds);
    void sleeping();
    void wokeUp(int sleptSeconds);
    void timerMoved();
    void applyThreshold();
    void show(Notice notice);

    AwaySource *m_source;
    FocusTimer &m_timer;
    SettingsController &m_settings;
    QTimer m_lifetime;

    // An absence under way that will be asked about: its stretch and the work counted when it began.
    struct Absence
    {
        Stretch stretch;
        int countedAtLeave = 0;
    };
    std::optional<Absence> m_absence;
    // The stretch paused when the user left.
    std::optional<Stretch> m_pausedStretch;
    // The machine went to sleep while the timer ran: whether in an open session.
    std::optional<bool> m_sleptRunningOpen;

    Notice m_notice = Notice::none;
    Stretch m_noticeStretch;
    int m_askedSeconds = 0;
    int m_awayMinutes = 0;
    int m_sleptMinutes = 0;
    bool m_sleptInOpenSession = false;
};
