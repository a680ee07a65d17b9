#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

class QWidget;

// Renders of the editor's windows checked pixel for pixel against the ones
// stored in tests/data/renders, so that no change to the drawing alters what
// a user sees unnoticed. A render test is one line:
//
//   EXPECT_TRUE(RenderComparison::matchesStored(RenderComparison::shownPicture(window), "window-name"));
//
// The renders hold only where the test environment pins what makes pictures
// differ between machines (TestEnvironment): the fonts and their rendering,
// the style, the screen and its device pixel ratio.
namespace RenderComparison {

// Where the stored renders are: tests/data/renders in the source tree.
QString referenceFolder();

// Where a mismatch leaves its pictures: test-output/renders in the build
// folder, or the folder AS1_RENDER_OUTPUT_DIR names; made when missing.
QString outputFolder();

// Whether AS1_WRITE_RENDER_REFERENCES=1: the render tests then store what
// they see instead of comparing it. Only for code whose pictures are known
// to be right, and each new render is looked at before it is committed.
bool writingReferences();

// What a top-level window shows: shows it when hidden, lets the event loop
// expose it and deliver the pending paints, and takes the window's contents
// as the platform holds them, not a drawing of the widget made for the test.
// A null image (with a test failure) when the window cannot be shown or
// grabbed.
QImage shownPicture(QWidget& window);

// Compares `actual` with the stored render `name`.png: every pixel must be
// the same (the alpha channel is ignored). On a mismatch the actual picture
// and a difference picture (equal pixels dimmed to grey, differing ones in
// full red) are written to outputFolder() as NAME-actual.png and
// NAME-difference.png, and the failure names both, with the count of
// differing pixels and the first of them. When writingReferences(), the
// picture is stored as the render instead and the result is a success.
::testing::AssertionResult matchesStored(const QImage& actual, const QString& name);

} // namespace RenderComparison
