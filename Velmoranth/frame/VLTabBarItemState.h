/*
 * Active items are tinted in the label colour, inactive ones in the quaternary label colour.
 */
#pragma once

enum class VLTabBarItemState { active, inactive };
