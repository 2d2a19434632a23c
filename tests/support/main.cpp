#include "app/game.h"
#include "platform/application.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace {

// The offscreen platform remarks on every window operation that it has no need of, and Qt Test on every stray click.
void dropPlatformRemarks(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.startsWith("Mouse event at") &&
        !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropPlatformRemarks);
    const zorvalta::Application application(argc, argv, std::make_unique<zorvalta::test::FakeHost>());
    zorvalta::setUpGame();
    return RUN_ALL_TESTS();
}
