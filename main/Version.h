#pragma once

// The program's version: the application announces it, crash reports carry it.
inline constexpr char programVersion[] = "4.1";
