/*
 * Derives an easy, a medium and a hard chart from a score, adds the lesson if one is given, and
 * writes and checks each in turn.
 */
#include <cstdio>

#include <fmt/core.h>

#include "music/chart/Rules.h"
#include "platform/base/Files.h"

int main(int count, char** arguments) try {
  using namespace zarvo;
  using namespace zarvo::music;
  // The count includes the program's own name.
  if (count != 3 && count != 4) throw std::invalid_argument("usage: chart_song SCORE FOLDER [LESSON]");
  const Score score = LoadScore(arguments[1]);
  std::vector<Chart> charts;
  for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    charts.push_back(DeriveChart(score, difficulty));
  }
  if (count == 4) charts.push_back(ReadLesson(score, ReadFile(arguments[3]), arguments[3]));
  for (const Chart& chart : charts) {
    // The file is written first, so that the row named by a broken rule can be looked at.
    const std::string csv = ToCsv(chart, score);
    WriteFile(std::filesystem::path(arguments[2]) / (chart.name + ".csv"), csv);
    // A broken rule ends the run: if medium fails, the easy and medium files exist but hard is not
    // written.
    CheckChart(csv, chart, score);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
