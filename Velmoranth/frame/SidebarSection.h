/*
 * The sidebar's two sections, numbered from zero.
 */
#pragma once

enum class SidebarSection { library = 0, collections = 1 };
