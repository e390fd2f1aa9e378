/*
 * Gathers the ratios that every listed area of readers returns into one list, in the order of the
 * array, and hands it to the bench's runner, whose result is the exit code.
 */
#include "growth.h"

#include <vector>

int main(int argc, char** argv) {
    std::vector<Bench::Ratio> ratios;
    for (auto* area : {&Readers::TextRatios, &Readers::UpdateRatios, &Readers::RemovalRatios,
                       &Readers::TimelineRatios, &Readers::SceneRatios, &Readers::AnswerRatios,
                       &Readers::SearchRatios, &Readers::NavigationRatios, &Readers::ScriptRatios,
                       &Readers::HierarchyRatios, &Readers::ImageRatios, &Readers::DungeonRatios}) {
        std::vector<Bench::Ratio> more = area();
        ratios.insert(ratios.end(), more.begin(), more.end());
    }
    return Bench::Run(argc, argv, ratios);
}
