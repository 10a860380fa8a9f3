#pragma once

// Which of the two Today cards a CardData is.
enum class CardType { learning, review };
