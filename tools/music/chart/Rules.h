#pragma once

#include <span>

#include "music/chart/ChartRows.h"

// The rules that every shipped chart keeps. Each check throws ContentError at the first row that breaks
// one of its rules.
namespace zarvo::music {

using Rows = std::span<const ChartRow>;

// Chains are whole, stay on their half and can be drawn; no thumb is asked for two things at once.
void CheckThumbs(Rows rows);

// Only mighty swipes fold lanes, and no note lies on a folded one.
void CheckFolds(Rows rows);

// Every note lies on an onset of its stem, and the stems outlast the last.
void CheckOnsets(Rows rows, const Score& score);

// The chart opens with a tap and never leaves the player waiting.
void CheckPace(Rows rows);

// The chart is as dense as its difficulty asks and fills the rock meter in good time.
void CheckDemand(Rows rows, Difficulty difficulty);

// The marks of a tutorial leave room for its steps, and its demonstrations are those that the hands show.
void CheckLesson(Rows rows);

void CheckChart(std::string_view csv, const Chart& chart, const Score& score);

}  // namespace zarvo::music
