/*
 * Times the data file's way through the transfer page: building it into BufferOut, checking and
 * committing it from BufferIn, and the same work behind the Save and Open buttons with a real file
 * in a temporary folder. ChosenFile answers the dialogs with one fixed path, so that a button's
 * action runs through without a user.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>

#include "app/Main.h"
#include "files/DataFile.h"
#include "toolkit/Prompts.h"
#include "transfer/Ctn_Trn.h"

namespace {

// Chooses one file and presses OK.
class ChosenFile final : public ui::Prompts {
public:
    // Stays installed for its own lifetime. The benchmarks declare it before the window, so the
    // window is destroyed first.
    explicit ChosenFile(QString path) : path_(std::move(path)) { Install(this); }
    ~ChosenFile() override { Install(nullptr); }

private:
    ui::MessageResult ShowMessage(const QString&, ui::MessageIcon, ui::MessageButtons) override {
        return ui::MessageResult::Ok;
    }
    std::optional<QString> ChooseFileToOpen(const ui::FileType&) override { return path_; }
    std::optional<QString> ChooseFileToSave(const ui::FileType&) override { return path_; }

    QString path_;
};

void DataFileBuild(benchmark::State& state) {
    Main window;
    for (auto _ : state) {
        window.Ctn_Trn1->FileMake();
        benchmark::DoNotOptimize(Module1::BufferOut.data());
    }
}
BENCHMARK(DataFileBuild)->Unit(benchmark::kMicrosecond);

void DataFileCheckAndCommit(benchmark::State& state) {
    Main window;
    window.Ctn_Trn1->FileMake();
    // The built file becomes the input of the check, once and untimed, so that the loop works on a
    // file just built.
    std::copy_n(Module1::BufferOut.begin(), files::kDataFileSize, Module1::BufferIn.begin());
    for (auto _ : state) {
        window.Ctn_Trn1->FileArrange();
        if (Module1::ChkBitError != 0) state.SkipWithError("the file was refused");
    }
}
BENCHMARK(DataFileCheckAndCommit)->Unit(benchmark::kMicrosecond);

// The whole command, dialog aside: build, write, commit.
void SaveDataFile(benchmark::State& state) {
    const QTemporaryDir folder;
    const ChosenFile prompts(folder.filePath("bench.pzr"));
    Main window;
    for (auto _ : state) window.Ctn_Trn1->Btn_TransSave->Action();
}
BENCHMARK(SaveDataFile)->Unit(benchmark::kMicrosecond);

// Read from disk, check, commit, and the redraw of every page.
void OpenDataFile(benchmark::State& state) {
    const QTemporaryDir folder;
    const ChosenFile prompts(folder.filePath("bench.pzr"));
    Main window;
    // Puts the file on disk before timing starts; both choosers return the same path, so Open
    // finds what Save wrote.
    window.Ctn_Trn1->Btn_TransSave->Action();
    for (auto _ : state) {
        window.Ctn_Trn1->Btn_TransOpen->Action();
        if (Module1::ChkBitError != 0) state.SkipWithError("the file was refused");
    }
}
BENCHMARK(OpenDataFile)->Unit(benchmark::kMicrosecond);

}  // namespace
