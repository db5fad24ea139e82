#pragma once

#include "base/assetpath.h"
#include "base/clock.h"
#include "base/contentstore.h"
#include "base/messages.h"
#include "base/translations.h"
#include "framework/clickguard.h"
#include "framework/navigator.h"
#include "framework/screencontext.h"

#include <functional>
#include <memory>
#include <vector>

class PageReader;
class SpeechEngine;

// Everything one run of the program needs, put together: the clock, the message boxes,
// the definitions, the asset paths and the navigator. Tests build one with a manual clock
// and recorded messages.
class Runtime
{
public:
    Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<Messages> messages, AssetPaths paths,
            const QString &contentRoot = QStringLiteral(":/content"), const QString &translationsRoot = compiledTranslations());
    ~Runtime();

    // Opens the first screen of every run, the splash screen.
    void start();

    // Puts the whole program into the language: the translations, the definitions, the
    // language's own pictures and files, and every loaded screen, before this returns.
    void setLanguage(Language language);
    Language language() const { return m_content.language(); }
    // Also told of every change of language (reading aloud, say).
    void followLanguage(std::function<void(Language)> listener) { m_languageListeners.push_back(std::move(listener)); }

    Clock &clock() { return *m_clock; }
    Messages &messages() { return *m_messages; }
    ContentStore &content() { return m_content; }
    AssetPaths &paths() { return m_paths; }
    Navigator &navigator() { return m_navigator; }
    ScreenContext &context() { return m_context; }
    PageReader &reader() { return *m_reader; }
    // Reads pages aloud through this engine; without one the read-aloud button is disabled.
    void setSpeechEngine(std::unique_ptr<SpeechEngine> engine);

    static constexpr const char *FirstScreen = "frmIntro";

private:
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Messages> m_messages;
    ContentStore m_content;
    AssetPaths m_paths;
    Navigator m_navigator;
    ScreenContext m_context;
    ClickGuard m_clickGuard;
    Translations m_translations;
    std::vector<std::function<void(Language)>> m_languageListeners;
    std::unique_ptr<PageReader> m_reader;
};
