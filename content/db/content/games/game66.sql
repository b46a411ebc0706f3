INSERT INTO GameState (GameID, Lv, Timer) VALUES (66, 2, 20);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (66, '자전거를 탈 땐 귀도 열어 두세요.', '왜 못 들을까요? 음표가 나오는 곳을 보세요.', '귀에 꽂힌 이어폰을 잡고 멀리 끌어낸 뒤 놓으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (66, 'BeCarefully', '풍덩! 앞을 잘 보고 다녀야죠.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (66, 2, 8);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (66, 'Imp', 'Smug', 1, '맨홀 뚜껑은 내가 치웠지.' || char(10) || '아무리 불러도 못 들을걸?'),
  (66, 'Oona', 'Surprised', 0, '맨홀에 빠지기 전에' || char(10) || '자전거를 세워야 해!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (66, 'Oona', 'Point', 0, '이제 뚜껑 제자리에 갖다 놔!'),
  (66, 'Imp', 'Sad', 1, '그거 엄청 무거운데…');
