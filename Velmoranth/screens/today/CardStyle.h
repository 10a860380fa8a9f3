#pragma once

// The two looks of a Today card: green for the learning card, light grey
// for the review card.
enum class CardStyle { green, lightGray };
