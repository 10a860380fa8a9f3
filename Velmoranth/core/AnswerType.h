#pragma once

// What an answer option shows.
enum class AnswerType { text, image };
