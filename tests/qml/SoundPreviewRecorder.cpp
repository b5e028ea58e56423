/*
 * Keeps each preview request in memory, so a test can compare what was asked for, and when.
 */
#include "SoundPreviewRecorder.h"

#include "SettingsController.h"

void SoundPreviewRecorder::previewTone(int index)
{
    m_tones.append(index);
    m_storedTones.append(m_controller ? QVariant(m_controller->settings().alarmTone()) : QVariant());
    emit previewed();
}

void SoundPreviewRecorder::previewChime()
{
    ++m_chimes;
    emit previewed();
}
