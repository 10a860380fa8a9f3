#pragma once

class QMainWindow;

// Opens a practice session right after launch when $VELMORANTH_OPEN_SESSION
// names one, for developers until the home screen opens sessions itself:
// "learning" (the first lesson, or "learning:<romaji>" for the lesson of that
// kana, with ":katakana" for its katakana), "review", "spell", "number" or
// "calender".
class DeveloperSession {
public:
    static void openIfAsked(QMainWindow& window);
};
