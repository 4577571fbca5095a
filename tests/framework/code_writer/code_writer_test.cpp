#include "framework/code_writer/code_writer.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(CodeWriterTest, NamespaceAndPartialClassNestByTabs) {
    CodeWriter writer;
    writer.WriteNamespace("Game.Generated");
    writer.WriteClass("Ids", true);
    writer.WriteCodeFormat("public const int {0} = {1};", "Count", 3);
    writer.CloseBracket();
    writer.CloseBracket();
    EXPECT_EQ(writer.ToString(), "\n"
                                 "namespace Game.Generated\n"
                                 "{\n"
                                 "\tpublic partial class Ids\n"
                                 "\t{\n"
                                 "\t\tpublic const int Count = 3;\n"
                                 "\t}\n"
                                 "}\n");
}

TEST(CodeWriterTest, UsingsComeFirstOnceEachExceptTheOwnNamespace) {
    CodeWriter writer;
    writer.AddUsing("Game.Generated"); // before the namespace is written: stays
    writer.WriteNamespace("Game.Generated");
    writer.AddUsing("System");
    writer.AddUsing("Game.Generated");
    writer.AddUsing("System");
    writer.WriteCode("x");
    writer.AddUsing("Late");
    writer.CloseBracket();
    EXPECT_EQ(writer.ToString(), "using Game.Generated;\n"
                                 "using System;\n"
                                 "using Late;\n"
                                 "\n"
                                 "namespace Game.Generated\n"
                                 "{\n"
                                 "\tx\n"
                                 "}\n");
}

TEST(CodeWriterTest, BlockShapes) {
    CodeWriter writer;
    writer.WriteCtor("Ids");
    writer.WriteFor("i", "n");
    writer.WriteIf("i > 2");
    writer.WriteWhile("busy");
    writer.CloseBracket();
    writer.CloseBracket();
    writer.CloseBracket();
    writer.WriteMethodFormat("public void {0}()", "Run");
    writer.CloseBracket();
    writer.CloseBracket();
    writer.WriteComment("end");
    EXPECT_EQ(writer.ToString(), "\n"
                                 "public Ids()\n"
                                 "{\n"
                                 "\tfor( int i = 0; i < n; i++ )\n"
                                 "\t{\n"
                                 "\t\tif( i > 2 )\n"
                                 "\t\t{\n"
                                 "\t\t\twhile( busy )\n"
                                 "\t\t\t{\n"
                                 "\t\t\t}\n"
                                 "\t\t}\n"
                                 "\t}\n"
                                 "\tpublic void Run()\n"
                                 "\t{\n"
                                 "\t}\n"
                                 "}\n"
                                 "// end\n");
}

TEST(CodeWriterTest, TryCatchWrapsAndClosesBothBlocks) {
    CodeWriter writer;
    writer.WriteTry();
    writer.WriteCode("Work();");
    writer.WriteCatch("\"Work failed: \" + name");
    writer.WriteCode("After();");
    EXPECT_EQ(writer.ToString(), "\n"
                                 "try\n"
                                 "{\n"
                                 "\tWork();\n"
                                 "}\n"
                                 "catch( Exception innerException )\n"
                                 "{\n"
                                 "\tthrow new Exception( \"Work failed: \" + name, innerException );\n"
                                 "}\n"
                                 "\n"
                                 "After();\n");
}

TEST(CodeWriterTest, BannerAndNegativeDepth) {
    CodeWriter writer;
    writer.WriteDoNotEditComment();
    writer.CloseBracket();
    writer.WriteCode("flat");
    writer.OpenBracket();
    writer.OpenBracket();
    writer.WriteCode("one");
    EXPECT_EQ(writer.ToString(), "\n"
                                 "// !!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                 "//     THIS CODE IS GENERATED   \n"
                                 "//          DO NOT EDIT         \n"
                                 "// !!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                 "\n"
                                 "}\n"
                                 "flat\n"
                                 "{\n"
                                 "{\n"
                                 "\tone\n");
}

} // namespace
} // namespace framework
