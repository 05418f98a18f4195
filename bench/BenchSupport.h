#pragma once
// What the benchmark programs share: the floor of every picture task and the
// start-up of a Google Benchmark program.
#include "common/QLPaths.h"

#include <QByteArray>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <vector>

// libjpeg-turbo decoding straight to BGR into a buffer kept between calls;
// false for bytes it does not take.
inline bool BareDecode(tjhandle handle, const QByteArray &bytes, std::vector<unsigned char> &pixels)
{
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colorspace) != 0)
        return false;
    pixels.resize(size_t(width) * size_t(height) * 3);
    return tjDecompress2(handle, data, size, pixels.data(), width, 0, height, TJPF_BGR, 0) == 0;
}

// The decoder process built with the benchmarks, which live apart from the game.
inline void UseBuiltDecoder()
{
    SetDecoderProgram(QStringLiteral(QUILORA_DECODER_PATH));
}

// Runs the registered benchmarks. Text metrics need a GUI application, never a display.
inline int RunGoogleBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    UseBuiltDecoder();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
